#include "app/config_location.h"

#include "platform/file_system.h"

namespace mendrix {

void LocateConfiguration(const TCommandLineOptions& options, const std::string& executableDir,
                         TConfigLocation& loc) {
    const std::string path = options.ConfigArgument.empty()
                                 ? IncludeTrailingPathDelimiter(executableDir) + "mendrix.ini"
                                 : options.ConfigArgument;
    // Matched to the real letter case, so that the folder entered below and
    // the names derived from ConfigPath exist as written.
    loc.ConfigPath = ResolvePath(ExpandFullPath(path));
    // A folder, as a file manager hands one over, stands for its menu file.
    if (KindOfPath(loc.ConfigPath) == PathKind::Folder)
        loc.ConfigPath = ResolvePath(IncludeTrailingPathDelimiter(loc.ConfigPath) + "mendrix.ini");
    loc.ConfigDir = IncludeTrailingPathDelimiter(ExtractFileDir(loc.ConfigPath));
}

void EnterConfigurationDrive(TConfigLocation& loc, Drives& drives, const std::string& discRoot) {
    const VolumeInfo volume = drives.volumeOf(loc.ConfigPath);
    loc.DiscDrive = discRoot.empty() ? volume.mountPoint : ResolvePath(ExpandFullPath(discRoot));
    SetCurrentDirectory(ExtractFileDir(loc.ConfigPath));
    loc.RunningFromCD = volume.optical;
}

}  // namespace mendrix
