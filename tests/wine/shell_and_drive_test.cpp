// What mendrix.exe under Wine hands to the shell, how it sees a CD-ROM
// drive and its removal, and that it reads a disc as the Linux program does.
#include "support/fixture_disc.h"
#include "support/menu_under_test.h"
#include "support/wine_menu.h"

#include <gtest/gtest.h>

#include <thread>

namespace mendrix::test {
namespace {

// Starts the Windows program on small generated discs and judges it from outside: by the windows
// that appear, the JSON that --dump-config prints and whether the process ends. The shell tests
// write a menu, start it and click its button; the drive tests copy the disc to a folder on D: and
// start from there. The last test runs the Linux and Windows programs on one disc and compares
// their output.
constexpr const char* kProgram = "Wine Shell Fixture";
// The window's top left corner on the screen: (1024 - 640) / 2 = 192 and (768 - 460) / 2 = 154.
// The pointer moves in screen coordinates, so a point in the window is added to this.
const QPoint kCentred(192, 154);
const QRect kButton(0, 0, 320, 230);

class WineShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_WINE("win32");
        x_ = wineSession();
        // Off the menu, which starts at (192, 154), so the button is not lit before a test points
        // at it.
        x_->movePointer(5, 5);
    }

    // One button over the whole top-left quarter; releasing it performs `action`.
    void writeMenu(const std::string& button, const std::string& mainKeys = {}) {
        // `button` is appended to the open [Button#0] section, so its keys need no header of their
        // own.
        disc_.writeMenu(std::string("Program=") + kProgram + "\n" + mainKeys,
                        "[Button#0]\nName=Go\nLeft=0\ntop=0\nWidth=320\nHeight=230\n" + button);
    }

    // Clicks once the button lights under the pointer, so the click meets a
    // menu that has taken the pointer's move.
    void clickButton(const WineMenu& menu) const {
        // Screen point (292, 254), which is (100, 100) in the window and so inside the 320 x 230
        // button.
        x_->movePointer(kCentred.x() + 100, kCentred.y() + 100);
        const auto lit = waitForPixels(*x_, menu.window, kButton, FixtureDisc::kOver, FixtureDisc::kNormal);
        // An empty result means that the pixels matched. A failure here leaves only this helper:
        // the click is not made, and the calling test goes on to its own check.
        ASSERT_FALSE(lit) << "the button did not light: " << describe(lit);
        x_->click();
    }

    std::unique_ptr<XSession> x_;
    FixtureDisc disc_;
};

TEST_F(WineShellTest, RunOpensARegisteredDocumentWithItsProgram) {
    disc_.write("guide.txt", "the guide\n");
    writeMenu("Action=RUN\nParams=guide.txt\nShellRunAction=open\n");
    auto menu = startWineMenu(*x_, "win32", windowsPath(disc_.ini()), disc_.dir(), kProgram);
    ASSERT_TRUE(menu.window) << menu.windowsSeen;
    clickButton(menu);
    // The title names the document, so it shows that the file was handed over and not merely that
    // Notepad started.
    EXPECT_TRUE(x_->findWindowByName("guide.txt - Notepad", 30s)) << "Notepad did not open the document";
}

TEST_F(WineShellTest, RunOnAnUnregisteredTypeStartsTheFallbackProgramAlone) {
    disc_.write("notes.xyzzy", "not for any program\n");
    // A second file tells the outcomes apart: this name in Notepad's title means the fallback got
    // its own parameter, while notes.xyzzy there would mean it got the clicked document.
    disc_.write("fallback.txt", "the fallback's own file\n");
    writeMenu("Action=RUN\nParams=notes.xyzzy\n", "DefUnAssExtProg=notepad.exe\nDefUnAssExtParam=fallback.txt\n");
    auto menu = startWineMenu(*x_, "win32", windowsPath(disc_.ini()), disc_.dir(), kProgram);
    ASSERT_TRUE(menu.window) << menu.windowsSeen;
    clickButton(menu);
    EXPECT_TRUE(x_->findWindowByName("fallback.txt - Notepad", 30s)) << "the fallback program did not start";
}

class WineDriveTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        SKIP_WITHOUT_WINE(GetParam());
        x_ = wineSession();
        // Each test its own folder on the drive: tests run side by side.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterised test's name ends in "/win32" or "/win64"; left in, the slash would make
        // a nested folder, and iniOnDrive(), which uses only the last path component, would miss
        // the rest.
        for (char& c : name)
            if (c == '/') c = '-';
        folder_ = wineCdrom() / ("disc-" + name);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        disc_.writeMenu(std::string("Program=") + kProgram + "\n", "[Button#0]\nAction=CLOSE\n");
        // Copies what the disc directory holds, not the directory itself, so mendrix.ini lands
        // directly in folder_, where iniOnDrive() expects it.
        std::filesystem::copy(disc_.dir(), folder_, std::filesystem::copy_options::recursive);
    }
    void TearDown() override {
        std::error_code ignored;
        // TearDown runs even when SetUp skipped the test, and the path is then still empty.
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

    std::string iniOnDrive() const { return "D:\\" + folder_.filename().string() + "\\mendrix.ini"; }

    std::unique_ptr<XSession> x_;
    FixtureDisc disc_;
    std::filesystem::path folder_;
};

TEST_P(WineDriveTest, AConfigurationOnTheCdromDriveRunsFromTheCd) {
    const auto r = runWine(*x_, wineProgram(GetParam()), {"--dump-config", iniOnDrive()}, folder_);
    ASSERT_TRUE(r.succeeded()) << r.err;
    EXPECT_NE(r.out.find("\"DiscDrive\": \"D:\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"RunningFromCD\": true"), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Builds, WineDriveTest, ::testing::Values("win32", "win64"),
                         [](const auto& info) { return info.param; });

// Both builds in one test, one after the other: a removal notice reaches
// every window of the prefix, so two menus on D: at once would see each
// other's notices.
TEST(WineDriveRemoval, OnlyTheRemovalOfItsOwnDriveClosesTheMenu) {
    const std::filesystem::path folder = wineCdrom() / "disc-removal";
    for (const std::string build : {"win32", "win64"}) {
        if (!missingWine(build).empty()) GTEST_SKIP() << "no Windows build under Wine: " << missingWine(build);
        SCOPED_TRACE(build);
        const auto x = wineSession();
        FixtureDisc disc;
        disc.writeMenu(std::string("Program=") + kProgram + "\n", "[Button#0]\nAction=CLOSE\n");
        // The second build reuses the folder, and copying without an overwrite option fails on
        // files that already exist.
        std::filesystem::remove_all(folder);
        std::filesystem::copy(disc.dir(), folder, std::filesystem::copy_options::recursive);
        auto menu = startWineMenu(*x, build, "D:\\disc-removal\\mendrix.ini", folder, kProgram);
        ASSERT_TRUE(menu.window) << menu.windowsSeen;
        const auto notice = wineHelper(build, "volume_notice.exe");

        // The other drive has to come first, since the notice for D ends the process.
        ASSERT_TRUE(runWine(*x, notice, {"E"}, folder).succeeded());
        // Nothing signals that a notice was ignored, so the menu gets two seconds in which it
        // could wrongly close.
        std::this_thread::sleep_for(2s);
        EXPECT_TRUE(menu.process->running()) << "another volume's removal closed the menu";

        ASSERT_TRUE(runWine(*x, notice, {"D"}, folder).succeeded());
        ASSERT_TRUE(menu.process->waitForExit(20s)) << "the removal of the menu's own drive left it open";
        // Status 0 tells an orderly close from a crash, which would also end the wait.
        EXPECT_EQ(menu.process->result().exitCode, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

TEST(WineDumpConfig, GivesTheSameJsonAsTheLinuxProgramForTheSameDisc) {
    SKIP_WITHOUT_WINE("win32");
    FixtureDisc disc;
    // The text varies what two readers could take differently: button numbers with a gap (0, then
    // 3), two actions in one value, a lower-case action, and both `top` and `Top`.
    disc.writeMenu("Program=Same Everywhere\nCompany=Acme\nSoundOver=none.wav\nScrollStart=2\n",
                   "[Button#0]\nAction=RUN CLOSE\nName=Setup\nParams=setup.exe\nLeft=10\ntop=20\nWidth=30\nHeight=40\n"
                   "[Button#3]\nAction=winexec\nParams=readme.txt\nLoadInfo=info.txt\n"
                   "[TextInfo]\nLeft=300\nTop=10\nWidth=200\nHeight=100\nFontColor=clRed\n"
                   "[CustomPoints]\nx0=0\ny0=0\nx1=600\ny1=0\nx2=300\ny2=400\n");
    disc.write("info.txt", "About the setup\r\nsecond line\r\n");
    const XSession x;
    const auto onLinux = x.runMendrix({"--dump-config", disc.ini().string()}, {}, disc.dir());
    ASSERT_TRUE(onLinux.succeeded()) << onLinux.err;
    for (const std::string build : {"win32", "win64"}) {
        // Passes over a missing build instead of skipping the test, so the other one is still
        // compared.
        if (!missingWine(build).empty()) continue;
        const auto windows = runWine(x, wineProgram(build), {"--dump-config", windowsPath(disc.ini())}, disc.dir());
        ASSERT_TRUE(windows.succeeded()) << build << ": " << windows.err;
        // The two programs are given the same file under different spellings, a Linux path and a
        // Windows one, so the outputs are compared through withoutPaths.
        EXPECT_EQ(withoutPaths(windows.out), withoutPaths(onLinux.out)) << build;
    }
}

}  // namespace
}  // namespace mendrix::test
