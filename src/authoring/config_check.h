// mendrix --check: what would go wrong with a disc on the user's machine,
// found by reading its configuration with the menu's own code.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/drives.h"

namespace mendrix {

// Reads the configuration that the command line `args` (the menu's switches
// and configuration argument) names and writes compiler-style lines
// ("mendrix.ini:12: warning: ...") to `out`; nothing at all for a clean
// disc. Names resolve as the menu resolves them: the disc's root (the
// target of names that start with a backslash) is the mount point that
// `drives` gives, or the --disc-root folder. Errors are what stops the menu
// or leaves a button doing nothing, warnings what only looks odd. Returns 1
// when there is an error (with --strict: any finding), else 0. Writes no
// file; the current directory is restored.
int CheckConfiguration(const std::vector<std::string>& args, const std::string& executableDir,
                       BitmapLoader& bitmaps, Drives& drives, std::ostream& out);

}  // namespace mendrix
