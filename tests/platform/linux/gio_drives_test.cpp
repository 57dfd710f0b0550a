/*
 * Checks mount lookup and drive handling at two levels. The table tests pass hand-written mount
 * lists to plain functions, while the fixture tests mount two small tmpfs folders and then query,
 * watch and eject them through GioDrives. Where mounting is refused, the fixture tests are
 * skipped. No Qt loop runs here, so a test that waits for a removal or an eject has to drive the
 * default GLib main context itself with spin().
 */
#include "platform/linux/gio_drives.h"

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/file_system.h"
#include "system/disc_drive.h"

namespace mendrix::test {

using namespace linux_platform;
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(MountTable, TheLongestMountHoldingWholeComponentsWins) {
    const std::vector<MountEntry> mounts = {
        {"/", "ext4", "/dev/sda1"},
        {"/media/cd", "iso9660", "/dev/sr0"},
        {"/media/cdrom/", "udf", "/dev/sr1"},
        {"/media/cd/inner", "vfat", "/dev/sdb1"},
        {"/media/cd", "tmpfs", "none"},
    };
    // A match has to end at a path separator. "/media/cd/innerx" begins with the text
    // "/media/cd/inner" but is not below it, so it falls back to "/media/cd", where the later
    // tmpfs entry hides the iso9660 one. The trailing slash of the "/media/cdrom/" entry makes no
    // difference.
    const std::pair<std::string, std::string> cases[] = {
        {"/home/user/menu.ini", "ext4"},
        {"/media/cd", "tmpfs"},  // mounted over the earlier /media/cd
        {"/media/cd/menu.ini", "tmpfs"},
        {"/media/cdrom/menu.ini", "udf"},
        {"/media/cdrom", "udf"},
        {"/media/cd/inner/x", "vfat"},
        {"/media/cd/innerx", "tmpfs"},
    };
    for (const auto& [path, fsType] : cases) {
        const MountEntry* mount = MountContaining(mounts, path);
        ASSERT_NE(mount, nullptr) << path;
        EXPECT_EQ(mount->fsType, fsType) << path;
    }
    // Without a "/" entry nothing holds "/home", and the answer is null, so callers have to check
    // before using it.
    EXPECT_EQ(MountContaining({{"/media/cd", "iso9660", ""}}, "/home"), nullptr);
}

TEST(MountTable, OnlyTheWatchedMountPointCounts) {
    const std::vector<MountEntry> mounts = {{"/", "ext4", ""}, {"/media/disc", "iso9660", ""}};
    EXPECT_TRUE(IsMounted(mounts, "/media/disc"));
    EXPECT_TRUE(IsMounted(mounts, "/media/disc/"));
    // "/" holds this path, yet it is not a mount point itself: apart from a trailing slash,
    // IsMounted wants the exact folder.
    EXPECT_FALSE(IsMounted(mounts, "/media/usb"));
    EXPECT_FALSE(IsMounted(mounts, "/media"));
    EXPECT_TRUE(IsOpticalFileSystem("iso9660"));
    EXPECT_TRUE(IsOpticalFileSystem("udf"));
    EXPECT_TRUE(IsOpticalFileSystem("fuse.fuseiso"));
    EXPECT_FALSE(IsOpticalFileSystem("vfat"));
}

TEST(GioDrives, TheRootVolumeIsKnown) {
    GioDrives drives;
    const VolumeInfo root = drives.volumeOf("/");
    EXPECT_EQ(root.mountPoint, "/");
    EXPECT_FALSE(root.optical);
}

// Real mounts of small memory file systems: needs the right to mount.
class GioDrivesMountTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array.
        char pattern[] = "/tmp/mendrix-mounts-XXXXXX";
        dir_ = ::mkdtemp(pattern);
        fs::create_directories(dir_ / "disc");
        fs::create_directories(dir_ / "stick");
        for (const char* name : {"disc", "stick"}) {
            // A skip here still runs TearDown, which then unmounts whatever had been mounted
            // before the refusal.
            if (::mount("none", (dir_ / name).c_str(), "tmpfs", 0, "size=64k") != 0) {
                GTEST_SKIP() << "cannot mount here";
            }
        }
        // Made after mounting so that it lies on the tmpfs; made earlier, it would be hidden
        // beneath the mount.
        fs::create_directories(dir_ / "disc" / "Menu");
    }
    void TearDown() override {
        // Mounts must go before their folders can be deleted. The result is ignored because a test
        // may have unmounted them already.
        for (const char* name : {"disc", "stick"}) ::umount((dir_ / name).c_str());
        fs::remove_all(dir_);
    }

    // Runs the GUI thread's main context for a while, as the Qt loop does.
    static void spin(std::chrono::milliseconds duration, const bool* until = nullptr) {
        const auto deadline = std::chrono::steady_clock::now() + duration;
        while (std::chrono::steady_clock::now() < deadline && !(until && *until)) {
            // Handles everything that is ready without blocking; the sleep below keeps the outer
            // loop from using a full core.
            while (g_main_context_iteration(nullptr, FALSE)) {
            }
            std::this_thread::sleep_for(10ms);
        }
    }

    fs::path dir_;
};

TEST_F(GioDrivesMountTest, FindsTheMountHoldingAFile) {
    GioDrives drives;
    // The fixture creates "Menu" and no setup.ini, so the volume has to be found for a path that
    // does not exist as spelled.
    const VolumeInfo volume = drives.volumeOf((dir_ / "disc" / "menu" / "setup.ini").string());
    EXPECT_EQ(volume.mountPoint, (dir_ / "disc").string());
    EXPECT_FALSE(volume.optical);
}

TEST_F(GioDrivesMountTest, ReportsOnlyTheWatchedVolumeGoingAwayAndOnce) {
    GioDrives drives;
    int gone = 0;
    bool done = false;
    drives.watchRemoval((dir_ / "disc").string(), [&] {
        ++gone;
        done = true;
    });
    ASSERT_EQ(::umount((dir_ / "stick").c_str()), 0);
    // Runs the full time, with no flag to end it early, so that a wrong report for the other
    // volume has time to arrive.
    spin(1500ms);
    EXPECT_EQ(gone, 0);
    ASSERT_EQ(::umount((dir_ / "disc").c_str()), 0);
    spin(5s, &done);
    // Changes the mount table once more after the disc has gone; a watch that still fired would
    // raise the count to 2.
    ASSERT_EQ(::mount("none", (dir_ / "stick").c_str(), "tmpfs", 0, "size=64k"), 0);
    spin(1500ms);
    EXPECT_EQ(gone, 1);
}

// A memory file system has no drive and no tray, and the desktop does not show
// it: the eject ends in an unmount.
TEST_F(GioDrivesMountTest, EjectLeavesTheDiscAsCurrentDirectoryWithoutBlockingAndUnmountsIt) {
    const std::string before = CurrentDirectory();
    // A current directory inside the mount keeps it busy, so an ordinary unmount would fail until
    // the process leaves it.
    ASSERT_TRUE(SetCurrentDirectory((dir_ / "disc" / "Menu").string()));
    GioDrives drives;
    const auto start = std::chrono::steady_clock::now();
    EjectDisc(drives, (dir_ / "disc").string());
    const auto took = std::chrono::steady_clock::now() - start;
    const std::string after = CurrentDirectory();
    // Restored before the checks, so the later tests start from the usual directory whatever the
    // outcome.
    SetCurrentDirectory(before);
    EXPECT_EQ(after, "/");
    EXPECT_LT(took, 2s);
    const std::string disc = (dir_ / "disc").string();
    // The eject call had to return within 2 s, but the unmount itself may finish later, while
    // spin() runs the main context.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (IsMounted(CurrentMounts(), disc) && std::chrono::steady_clock::now() < deadline) spin(50ms);
    EXPECT_FALSE(IsMounted(CurrentMounts(), disc));
    EXPECT_TRUE(IsMounted(CurrentMounts(), (dir_ / "stick").string()));
}

}  // namespace
}  // namespace mendrix::test
