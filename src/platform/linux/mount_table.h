// Decisions over the system's list of mounted file systems.
#pragma once

#include <string>
#include <vector>

namespace mendrix::linux_platform {

struct MountEntry {
    std::string mountPath;
    std::string fsType;
    std::string device;
};

// The entry with the longest mount path that holds the absolute path (whole
// components: /media/cd does not hold /media/cdrom); nullptr when none does.
const MountEntry* MountContaining(const std::vector<MountEntry>& mounts, const std::string& path);

// Whether the mount point is among the entries.
bool IsMounted(const std::vector<MountEntry>& mounts, const std::string& mountPoint);

// The file systems of CDs and DVDs.
bool IsOpticalFileSystem(const std::string& fsType);

}  // namespace mendrix::linux_platform
