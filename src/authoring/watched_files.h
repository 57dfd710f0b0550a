// The files whose change changes what the menu shows or plays.
#pragma once

#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/config_location.h"
#include "config/ini_reader.h"

namespace mendrix {

// The configuration file, its mask file, the splash picture (unless -X) and
// every picture, icon, sound and description the configuration names, as
// full paths in their letter case on disc; names of files that do not exist
// yet are included as written. Each path once.
std::vector<std::string> WatchedFiles(const TIniFile& ini, const TConfigLocation& loc,
                                      const TCommandLineOptions& options);

}  // namespace mendrix
