// How much of a text file from a disc is read.
#pragma once

#include <cstddef>

namespace mendrix {

// The configuration file, each description file (held once however many
// buttons name it) and the panel's start file are cut here: far beyond any
// real one, RTF made big by its pictures included, and little enough that a
// stray huge file cannot exhaust the machine.
constexpr size_t kMaxTextFileBytes = 16u << 20;

}  // namespace mendrix
