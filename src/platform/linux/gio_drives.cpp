/*
 * Finds the mounted volume that holds a path, ejects it, and reports when a mount point leaves the
 * mount table. Lookups and ejects first bring names to canonical form, so that symbolic links do
 * not hide a match. An eject goes to GIO when GIO shows the mount; a heap-allocated mount point
 * travels to the completion callback, which turns to command-line tools on failure. Removal
 * watches stay in watches_ until the destructor, each one re-reading the mount table on every
 * change signal.
 */
#include "platform/linux/gio_drives.h"

#include <gio/gio.h>
#include <gio/gunixmounts.h>
#include <limits.h>
#include <stdlib.h>

#include <fstream>
#include <memory>

#include "platform/file_system.h"

namespace mendrix::linux_platform {

namespace {

// realpath fails for a name that does not exist; the expanded name is returned then, so callers
// still have something to compare.
std::string canonical(const std::string& path) {
    const std::string full = ExpandFullPath(ResolvePath(path));
    char buffer[PATH_MAX];
    return ::realpath(full.c_str(), buffer) ? std::string(buffer) : full;
}

// SCSI CD drives are sr<n>; any block device whose SCSI peripheral type is
// 5 is a CD/DVD drive as well.
bool isOpticalDevice(const std::string& device) {
    // Sources such as "tmpfs" name no device node and have no sysfs entry to look up.
    if (device.rfind("/dev/", 0) != 0) return false;
    char buffer[PATH_MAX];
    // Follows links first: /dev/cdrom pointing to /dev/sr0 yields the name "sr0".
    const std::string real = ::realpath(device.c_str(), buffer) ? buffer : device;
    const std::string name = real.substr(real.find_last_of('/') + 1);
    if (name.rfind("sr", 0) == 0) return true;
    std::ifstream type("/sys/class/block/" + name + "/device/type");
    int peripheral = -1;
    // If the sysfs file is missing, the read fails and the device counts as not optical.
    return type >> peripheral && peripheral == 5;
}

// For mounts the desktop does not show (GIO lists only user-visible ones) and
// for those it failed on: the eject tool unmounts and opens the tray; without
// it, or without a tray, the mount is unmounted (a user's FUSE mount through
// fusermount).
void ejectWithTools(const std::string& mountPoint) {
    // The mount point is passed as $1 rather than pasted into the script, so spaces and quotes in
    // it are not parsed by the shell; the second "sh" fills $0.
    gchar* argv[] = {const_cast<gchar*>("sh"), const_cast<gchar*>("-c"),
                     const_cast<gchar*>("eject \"$1\" || umount \"$1\" || fusermount3 -u \"$1\" || fusermount -u \"$1\""),
                     const_cast<gchar*>("sh"), const_cast<gchar*>(mountPoint.c_str()), nullptr};
    // Starts in "/" so that the child's own working directory cannot keep the volume busy. The
    // call does not wait, and a failed start is ignored.
    g_spawn_async("/", argv, nullptr,
                  GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL),
                  nullptr, nullptr, nullptr, nullptr);
}

// The mount point travels with each GIO operation, for the tools when it fails.
void finished(gboolean done, GError* error, gpointer data) {
    // Takes ownership of the string allocated in eject, freeing it on success and failure alike.
    std::unique_ptr<std::string> mountPoint(static_cast<std::string*>(data));
    if (!done) ejectWithTools(*mountPoint);
    g_clear_error(&error);
}

void driveEjected(GObject* source, GAsyncResult* result, gpointer data) {
    GError* error = nullptr;
    finished(g_drive_eject_with_operation_finish(G_DRIVE(source), result, &error), error, data);
}

void mountEjected(GObject* source, GAsyncResult* result, gpointer data) {
    GError* error = nullptr;
    finished(g_mount_eject_with_operation_finish(G_MOUNT(source), result, &error), error, data);
}

void mountUnmounted(GObject* source, GAsyncResult* result, gpointer data) {
    GError* error = nullptr;
    finished(g_mount_unmount_with_operation_finish(G_MOUNT(source), result, &error), error, data);
}

// Expects a canonical mount point. The caller owns the returned reference and must release it;
// null means that GIO lists no such mount.
GMount* findMount(const std::string& mountPoint) {
    GVolumeMonitor* monitor = g_volume_monitor_get();
    GList* mounts = g_volume_monitor_get_mounts(monitor);
    GMount* found = nullptr;
    for (GList* m = mounts; m; m = m->next) {
        GMount* mount = G_MOUNT(m->data);
        GFile* root = g_mount_get_root(mount);
        gchar* path = g_file_get_path(root);
        // A root without a local path gives null and is skipped. The match needs its own reference
        // because the list's references are dropped below.
        if (!found && path && canonical(path) == mountPoint) found = G_MOUNT(g_object_ref(mount));
        g_free(path);
        g_object_unref(root);
    }
    g_list_free_full(mounts, g_object_unref);
    g_object_unref(monitor);
    return found;
}

}  // namespace

std::vector<MountEntry> CurrentMounts() {
    std::vector<MountEntry> entries;
    GList* mounts = g_unix_mounts_get(nullptr);
    for (GList* m = mounts; m; m = m->next) {
        auto* mount = static_cast<GUnixMountEntry*>(m->data);
        const char* device = g_unix_mount_get_device_path(mount);
        const char* type = g_unix_mount_get_fs_type(mount);
        // The strings belong to the GIO entries freed below, so they are copied; a missing type or
        // device becomes an empty string.
        entries.push_back({g_unix_mount_get_mount_path(mount), type ? type : "", device ? device : ""});
    }
    g_list_free_full(mounts, reinterpret_cast<GDestroyNotify>(g_unix_mount_free));
    return entries;
}

// The signal handler receives this object's address, so each watch is held by pointer and does not
// move when the vector grows.
struct GioDrives::Watch {
    std::string mountPoint;
    std::function<void()> onGone;
    GUnixMountMonitor* monitor = nullptr;
    gulong handler = 0;

    void disconnect() {
        if (handler) g_signal_handler_disconnect(monitor, handler);
        handler = 0;
    }

    static void mountsChanged(GUnixMountMonitor*, gpointer data) {
        auto* watch = static_cast<Watch*>(data);
        // The signal reports any mount change, so the table is read again to see whether this
        // mount point is the one that went.
        if (!watch->handler || IsMounted(CurrentMounts(), watch->mountPoint)) return;
        // Disconnecting first keeps a further mount change from running the callback twice. Moving
        // it into a local keeps it alive even if it destroys the watch.
        watch->disconnect();
        const auto onGone = std::move(watch->onGone);
        if (onGone) onGone();
    }
};

GioDrives::GioDrives() = default;

// Watches that have already fired have no handler left but still hold their monitor reference,
// which is released here.
GioDrives::~GioDrives() {
    for (auto& watch : watches_) {
        watch->disconnect();
        g_object_unref(watch->monitor);
    }
}

VolumeInfo GioDrives::volumeOf(const std::string& path) {
    const std::vector<MountEntry> mounts = CurrentMounts();
    // The result points into the local vector, which must outlive it. With "/" and "/media/cd"
    // mounted, /media/cd/a.txt gives the entry for /media/cd.
    const MountEntry* mount = MountContaining(mounts, canonical(path));
    if (!mount) return VolumeInfo{"/", false};
    return VolumeInfo{mount->mountPath,
                      IsOpticalFileSystem(mount->fsType) || isOpticalDevice(mount->device)};
}

void GioDrives::eject(const std::string& mountPoint) {
    const std::string wanted = canonical(mountPoint);
    GMount* mount = findMount(wanted);
    if (!mount) {
        ejectWithTools(wanted);
        return;
    }
    // Exactly one of the three operations below starts, and its callback frees this string.
    auto* pending = new std::string(wanted);
    GDrive* drive = g_mount_get_drive(mount);
    // The drive comes first, since ejecting it acts on the device and not just on one mount; a
    // plain unmount is left for mounts that cannot be ejected.
    if (drive && g_drive_can_eject(drive)) {
        g_drive_eject_with_operation(drive, G_MOUNT_UNMOUNT_NONE, nullptr, nullptr, driveEjected,
                                     pending);
    } else if (g_mount_can_eject(mount)) {
        g_mount_eject_with_operation(mount, G_MOUNT_UNMOUNT_NONE, nullptr, nullptr, mountEjected,
                                     pending);
    } else {
        g_mount_unmount_with_operation(mount, G_MOUNT_UNMOUNT_NONE, nullptr, nullptr,
                                       mountUnmounted, pending);
    }
    if (drive) g_object_unref(drive);
    g_object_unref(mount);
}

// The mount point is compared as given, apart from trailing slashes, so it must be spelled as in
// the mount table.
void GioDrives::watchRemoval(const std::string& mountPoint, std::function<void()> onGone) {
    auto watch = std::make_unique<Watch>();
    watch->mountPoint = mountPoint;
    watch->onGone = std::move(onGone);
    watch->monitor = g_unix_mount_monitor_get();
    watch->handler = g_signal_connect(watch->monitor, "mounts-changed",
                                      G_CALLBACK(&Watch::mountsChanged), watch.get());
    watches_.push_back(std::move(watch));
}

}  // namespace mendrix::linux_platform
