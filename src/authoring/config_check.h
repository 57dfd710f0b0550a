// mendrix --check: what would go wrong with a disc on the user's machine,
// found by reading its configuration with the menu's own code.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace mendrix {

// Reads the configuration that the command line `args` (the menu's switches
// and configuration argument) names and writes compiler-style lines
// ("mendrix.ini:12: warning: ...") to `out`; nothing at all for a clean
// disc. The configuration file's folder stands for the disc's root (the
// target of names that start with a backslash). Returns 0 when clean, 1
// otherwise. Writes no file; the current directory is restored.
int CheckConfiguration(const std::vector<std::string>& args, const std::string& executableDir,
                       BitmapLoader& bitmaps, std::ostream& out);

}  // namespace mendrix
