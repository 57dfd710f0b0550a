// How the menu finds a file name written for Windows on a Linux disc: as
// written, only through the case-insensitive fallback, or not at all.
#pragma once

#include <string>

namespace mendrix {

struct DiscFile {
    enum class Kind { None, File, Folder };
    Kind kind = Kind::None;
    bool exactCase = true;  // found without the case-insensitive fallback
    std::string foundAs;    // the name with the letter case found on disc
};

// Relative names resolve against the current directory.
DiscFile LookUpDiscFile(const std::string& name);

}  // namespace mendrix
