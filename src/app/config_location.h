// Where the configuration file lies, and entering its folder.
#pragma once

#include <string>

#include "app/command_line.h"
#include "platform/drives.h"

namespace mendrix {

struct TConfigLocation {
    std::string ConfigPath;  // full path of the configuration file
    std::string ConfigDir;   // its folder, with a trailing '/'
    std::string DiscDrive;   // mount point of the volume holding ConfigPath
    bool RunningFromCD = false;
};

// ConfigPath: the command line's file (mendrix.ini in it when it names a
// folder), else mendrix.ini in executableDir,
// made a full path against the current directory of this moment (so call it
// before EnterConfigurationDrive). Neither path is shortened.
void LocateConfiguration(const TCommandLineOptions& options, const std::string& executableDir,
                         TConfigLocation& loc);

// Sets DiscDrive and RunningFromCD from the volume holding ConfigPath and
// makes ConfigPath's folder the current directory (a failure is ignored).
// A discRoot (relative to the current directory of this moment) takes the
// place of the volume's mount point as DiscDrive; RunningFromCD still says
// what the volume is.
void EnterConfigurationDrive(TConfigLocation& loc, Drives& drives, const std::string& discRoot = {});

}  // namespace mendrix
