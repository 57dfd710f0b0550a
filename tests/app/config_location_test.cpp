/*
 * Checks how the configuration's path is found and how its folder and volume are then taken up.
 * LocateConfiguration fills a TConfigLocation, which EnterConfigurationDrive completes with the
 * help of FakeDrives. The files and folders are real ones in a scratch folder. The current
 * directory is shared by the whole process and changes during these tests, so those that depend on
 * where they start set it first.
 */
#include "app/config_location.h"

#include <unistd.h>

#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "support/scratch_folder.h"

namespace mendrix::test {
namespace {

using test::ScratchFolder;

// Stands for the mount table: the longest listed mount point that holds the
// path answers.
class FakeDrives : public Drives {
public:
    std::map<std::string, bool> mounts;  // mount point -> optical
    std::string askedFor;

    VolumeInfo volumeOf(const std::string& path) override {
        askedFor = path;
        // The answer when no listed mount point holds the path.
        VolumeInfo best{"/", false};
        for (const auto& [mount, optical] : mounts) {
            // The slash added to the mount point keeps /disc from claiming /disc2/menu; the root
            // already ends in one.
            const bool holds = path == mount || path.starts_with(mount == "/" ? mount : mount + "/");
            // Equal length also counts, so that a listed "/" replaces the built-in answer and can
            // be marked optical.
            if (holds && mount.size() >= best.mountPoint.size()) best = {mount, optical};
        }
        return best;
    }
    void eject(const std::string&) override {}
    void watchRemoval(const std::string&, std::function<void()>) override {}
};

TCommandLineOptions withArgument(const std::string& arg) {
    TCommandLineOptions o;
    o.ConfigArgument = arg;
    return o;
}

TEST(ConfigLocation, DefaultsToMendrixIniBesideTheExecutable) {
    TConfigLocation loc;
    LocateConfiguration({}, "/opt/mendrix/bin", loc);
    EXPECT_EQ(loc.ConfigPath, "/opt/mendrix/bin/mendrix.ini");
    EXPECT_EQ(loc.ConfigDir, "/opt/mendrix/bin/");

    // The root already ends in a slash and must not get a second one.
    LocateConfiguration({}, "/", loc);
    EXPECT_EQ(loc.ConfigPath, "/mendrix.ini");
    EXPECT_EQ(loc.ConfigDir, "/");

    // No length limit: a deep /media folder still finds its own files.
    const std::string deep = "/media/user/" + std::string(120, 'd') + "/menu";
    LocateConfiguration({}, deep, loc);
    EXPECT_EQ(loc.ConfigPath, deep + "/mendrix.ini");
    EXPECT_EQ(loc.ConfigDir, deep + "/");
}

TEST(ConfigLocation, ExpandsTheArgumentAgainstTheCurrentDirectory) {
    ScratchFolder folder;
    folder.write("Menu/Start.ini", "");
    folder.write("Menu/MENDRIX.INI", "");
    // Relative arguments are expanded from here, so the test can't go on if this fails.
    ASSERT_EQ(::chdir(folder.path().c_str()), 0);
    // Expected paths use the directory as it is reported, which can be spelt differently from the
    // scratch path when links are involved.
    const std::string here = CurrentDirectory();
    struct Case {
        std::string argument;
        std::string expectedPath;
    };
    const Case cases[] = {
        {"menu\\start.ini", here + "/Menu/Start.ini"},      // backslashes and letter case as on disc
        {"./Menu/../Menu/Start.ini", here + "/Menu/Start.ini"},
        {"other.ini", here + "/other.ini"},                  // need not exist
        {"/etc/../srv/disc.ini", "/srv/disc.ini"},
        {"/X", "/X"},
        {"menu", here + "/Menu/MENDRIX.INI"},                // a folder stands for its menu file
    };
    for (const Case& c : cases) {
        TConfigLocation loc;
        LocateConfiguration(withArgument(c.argument), "/opt/mendrix", loc);
        EXPECT_EQ(loc.ConfigPath, c.expectedPath) << c.argument;
        // For /X the folder is "/", which already has its slash; the other folders get one added.
        EXPECT_EQ(loc.ConfigDir, ExtractFileDir(c.expectedPath) + (c.expectedPath == "/X" ? "" : "/"))
            << c.argument;
    }
}

TEST(ConfigLocation, EntersTheFolderAndNotesTheVolume) {
    ScratchFolder folder;
    folder.write("disc/menu/mendrix.ini", "");
    const std::string disc = folder.path() + "/disc";
    FakeDrives drives;
    // Both mount points hold the file, so the longer one has to answer.
    drives.mounts = {{"/", false}, {disc, true}};

    TConfigLocation loc;
    LocateConfiguration(withArgument(disc + "/menu/mendrix.ini"), "/opt/mendrix", loc);
    EnterConfigurationDrive(loc, drives);
    EXPECT_EQ(drives.askedFor, disc + "/menu/mendrix.ini");
    EXPECT_EQ(loc.DiscDrive, disc);
    EXPECT_TRUE(loc.RunningFromCD);
    // Compared in canonical form, since the scratch path may contain links.
    EXPECT_EQ(CurrentDirectory(), std::filesystem::canonical(disc + "/menu").string());

    // The same location is used again, to show that a second call overwrites the mount point and
    // turns the optical flag back off.
    drives.mounts = {{"/", false}};
    EnterConfigurationDrive(loc, drives);
    EXPECT_EQ(loc.DiscDrive, "/");
    EXPECT_FALSE(loc.RunningFromCD);
}

TEST(ConfigLocation, ADiscRootStandsForTheMountPointButNotForTheVolume) {
    ScratchFolder folder;
    folder.write("Build/Disc/menu/mendrix.ini", "");
    ASSERT_EQ(::chdir(folder.path().c_str()), 0);
    const std::string here = CurrentDirectory();
    FakeDrives drives;
    drives.mounts = {{"/", false}};
    TConfigLocation loc;
    LocateConfiguration(withArgument("build/disc/menu/mendrix.ini"), "/opt/mendrix", loc);
    // The relative root is spelt with a backslash and in lower case, yet must give the name as on
    // disc, counted from the directory the test started in and not from the menu folder.
    EnterConfigurationDrive(loc, drives, "build\\disc");
    EXPECT_EQ(loc.DiscDrive, here + "/Build/Disc");
    EXPECT_FALSE(loc.RunningFromCD);
    drives.mounts = {{"/", true}};
    // An absolute path this time, because the call before has already moved into the menu folder.
    EnterConfigurationDrive(loc, drives, here + "/Build/Disc");
    EXPECT_TRUE(loc.RunningFromCD) << "the volume still says what it is";
}

TEST(ConfigLocation, AMissingFolderLeavesTheCurrentDirectory) {
    ScratchFolder folder;
    // Sets a known folder that exists, as an earlier test may have left the process in one that is
    // gone.
    ASSERT_EQ(::chdir(folder.path().c_str()), 0);
    const std::string before = CurrentDirectory();
    // With no mounts listed, the fake gives its built-in answer, "/" and not optical.
    FakeDrives drives;
    TConfigLocation loc;
    LocateConfiguration(withArgument("/nonexistent-mendrix-disc/mendrix.ini"), "/opt/mendrix", loc);
    EnterConfigurationDrive(loc, drives);
    // The folder could not be entered, but the volume is still noted, as the next two checks show.
    EXPECT_EQ(CurrentDirectory(), before);
    EXPECT_EQ(loc.DiscDrive, "/");
    EXPECT_FALSE(loc.RunningFromCD);
}

}  // namespace
}  // namespace mendrix::test
