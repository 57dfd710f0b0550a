// How a program on the disc is started: directly, or a script through the
// interpreter its "#!" line names. IsExecutableFile (platform/executable_file.h)
// is the same rule asked the other way round.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mendrix {

// The command that starts the file (a full path) as a program: the file
// itself when it may run directly (run bit set, medium not mounted noexec),
// else a script's interpreter with the script as its last argument. nullopt
// for a document.
std::optional<std::vector<std::string>> ProgramCommand(const std::string& path);

}  // namespace mendrix
