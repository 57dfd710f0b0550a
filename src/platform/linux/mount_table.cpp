#include "platform/linux/mount_table.h"

namespace mendrix::linux_platform {

namespace {

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

bool holds(const std::string& mountPath, const std::string& path) {
    if (mountPath == "/") return !path.empty() && path[0] == '/';
    return path.compare(0, mountPath.size(), mountPath) == 0 &&
           (path.size() == mountPath.size() || path[mountPath.size()] == '/');
}

}  // namespace

const MountEntry* MountContaining(const std::vector<MountEntry>& mounts, const std::string& path) {
    const std::string target = withoutTrailingSlash(path);
    const MountEntry* best = nullptr;
    for (const auto& mount : mounts) {
        const std::string mountPath = withoutTrailingSlash(mount.mountPath);
        if (!holds(mountPath, target)) continue;
        // On equal paths the later entry wins: it is mounted over the earlier one.
        if (!best || mountPath.size() >= withoutTrailingSlash(best->mountPath).size()) best = &mount;
    }
    return best;
}

bool IsMounted(const std::vector<MountEntry>& mounts, const std::string& mountPoint) {
    const std::string wanted = withoutTrailingSlash(mountPoint);
    for (const auto& mount : mounts) {
        if (withoutTrailingSlash(mount.mountPath) == wanted) return true;
    }
    return false;
}

// A disc image mounted through FUSE (fuseiso) is an ISO 9660 volume too.
bool IsOpticalFileSystem(const std::string& fsType) {
    return fsType == "iso9660" || fsType == "udf" || fsType == "fuse.fuseiso";
}

}  // namespace mendrix::linux_platform
