// The disc image on a Windows PC: its autorun.inf names the Windows program
// at its root, which, started from the CD-ROM drive, shows the demo menu as
// running from the CD.
#include "support/temp_dir.h"
#include "support/wine_menu.h"

#include <gtest/gtest.h>

#include <regex>

namespace mendrix::test {
namespace {

namespace fs = std::filesystem;

// Builds an ISO image with scripts/make-disc, unpacks it into a folder on Wine's CD-ROM drive and
// runs the program that the image's own autorun.inf names, first for its configuration dump and
// then as a window. Each stage feeds the next: the open= value read from the extracted file
// becomes the path for both runs. Fatal assertions therefore guard the stages whose output a later
// one needs.
TEST(WineDiscImage, AutorunOpensTheProgramOnTheDriveAndItShowsTheDemoFromTheCd) {
    SKIP_WITHOUT_WINE("win32");
    for (const char* tool : {"xorriso", "jq", "patchelf"})
        if (!onPath(tool)) GTEST_SKIP() << tool << " is not installed";
    TempDir work("mendrix-wine-disc");
    const fs::path image = work / "demo.iso";
    const auto made = runProcess({std::string(MENDRIX_SOURCE_DIR) + "/scripts/make-disc",
                                  {"-p", MENDRIX_BINARY, "-w", wineProgram("win32").string(),
                                   std::string(MENDRIX_SOURCE_DIR) + "/demo", image.string()},
                                  {},
                                  {}},
                                 120s);
    ASSERT_TRUE(made.succeeded()) << made.out << made.err;

    // The image's files as the drive shows them, in a folder of this test's own.
    const fs::path folder = wineCdrom() / "disc-image";
    fs::remove_all(folder);
    const auto extracted =
        runProcess({"xorriso", {"-osirrox", "on", "-indev", image.string(), "-extract", "/", folder.string()}, {}, {}});
    ASSERT_TRUE(extracted.succeeded()) << extracted.err;
    // Runs on every way out of the test body, a failed ASSERT included. Locals declared later, the
    // menu process among them, are destroyed before the folder is removed.
    struct Cleanup {
        fs::path folder;
        ~Cleanup() {
            std::error_code ignored;
            // Files from an ISO image can arrive read-only, and entries cannot be removed from a
            // directory without write permission.
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
            fs::remove_all(folder, ignored);
        }
    } cleanup{folder};

    const std::string inf = readFile(folder / "autorun.inf");
    std::smatch open;
    // The line ends on both sides tie the match to a whole CRLF line, and the group stops before
    // "\r". The match points into `inf`, which must outlive it.
    ASSERT_TRUE(std::regex_search(inf, open, std::regex("\r\nopen=([^\r\n]+)\r\n"))) << inf;
    EXPECT_TRUE(fs::is_regular_file(folder / open[1].str())) << open[1];
    EXPECT_NE(inf.find("\r\nicon=mendrix.ico\r\n"), std::string::npos) << inf;
    EXPECT_NE(inf.find("\r\nlabel=DEMO_DISC\r\n"), std::string::npos) << inf;

    const std::string program = "D:\\disc-image\\" + open[1].str();
    const auto x = wineSession();
    const auto dump = runWine(*x, program, {"--dump-config"}, folder);
    ASSERT_TRUE(dump.succeeded()) << dump.err;
    EXPECT_NE(dump.out.find("\"RunningFromCD\": true"), std::string::npos) << dump.out;
    // JSON doubles each backslash and the C++ literal doubles it again, so four here stand for one
    // in the path.
    EXPECT_NE(dump.out.find("\"ConfigPath\": \"D:\\\\disc-image\\\\mendrix.ini\""), std::string::npos) << dump.out;
    EXPECT_NE(dump.out.find("\"ConfigDir\": \"D:\\\\disc-image\\\\\""), std::string::npos) << dump.out;

    auto menu = startWine(*x, program, {}, folder);
    const auto window = x->findWindowByName("Demo Disc", 60s);
    ASSERT_TRUE(window) << "the menu did not show its window\n" << menu->err();
    const auto info = x->windowInfo(*window);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->geometry.size(), QSize(640, 460));
    menu->stop();
}

}  // namespace
}  // namespace mendrix::test
