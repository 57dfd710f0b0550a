// Whether a file on the disc is a program rather than a document.
#pragma once

#include <string>

namespace mendrix {

// The name (resolved like any disc file name) is a regular file that starts
// a program when opened: a script beginning with "#!" (it runs through its
// interpreter even without the run bit), or a binary with the run bit set.
// Files of a plain ISO 9660 disc all carry the run bit, so the bit alone
// does not make a program.
bool IsExecutableFile(const std::string& name);

// Whether a bare program name (no folder part) is found where the shell
// looks programs up (PATH on Linux).
bool ProgramOnSearchPath(const std::string& name);

}  // namespace mendrix
