// The installed desktop entry, as a file manager uses it: a disc's
// mendrix.ini opens with the menu, and so does a folder handed to the entry.
#include "support/fixture_disc.h"
#include "support/menu_under_test.h"
#include "support/x_session.h"
#include "support/xdg_sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace mendrix::test {
namespace {

namespace fs = std::filesystem;

const std::string kSource = MENDRIX_SOURCE_DIR;

// SetUp() installs the entry and the menu file's type into the sandbox, and environment() makes
// gio look there. The tests then differ only in how gio is asked to open the disc.
class DesktopEntry : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_X(false);
        for (const char* tool : {"gio", "update-mime-database", "update-desktop-database"})
            if (!onPath(tool)) GTEST_SKIP() << tool << " is not installed";
        // The entry has to be in the folder before update-desktop-database runs, because the tool
        // indexes what it finds there. The MIME package below follows the same order.
        fs::copy_file(kSource + "/data/mendrix.desktop", sandbox_.systemData() / "applications/mendrix.desktop");
        ASSERT_TRUE(runProcess({"update-desktop-database", {(sandbox_.systemData() / "applications").string()}, {}, {}}).succeeded());
        // The menu file's type, in a MIME database of the sandbox's own.
        fs::create_directories(sandbox_.dataHome() / "mime/packages");
        fs::copy_file(kSource + "/data/mendrix-menu.xml", sandbox_.dataHome() / "mime/packages/mendrix-menu.xml");
        ASSERT_TRUE(runProcess({"update-mime-database", {(sandbox_.dataHome() / "mime").string()}, {}, {}}).succeeded());
        fs::create_directories(bin_.path());
        // Gives the built program the plain name "mendrix" in a folder of its own, which
        // environment() puts on the PATH.
        fs::create_symlink(MENDRIX_BINARY, bin_ / "mendrix");
        x_ = std::make_unique<XSession>();
        // The Program value is the window title expectMenuFrom() searches for, and the single
        // CLOSE button covers the window's top-left 100 by 100 pixels.
        disc_.writeMenu("Program=Disc From The Desktop",
                        "[Button#0]\nLeft=0\ntop=0\nWidth=100\nHeight=100\nAction=CLOSE\n");
    }

    std::map<std::string, std::string> environment() const {
        auto env = sandbox_.environment();
        // bin_ comes first, so the built program is found ahead of one installed on the machine.
        env["PATH"] = bin_.path().string() + ":" + std::getenv("PATH");
        return env;
    }

    // Runs gio with args and expects the disc's menu to show; closes it again.
    void expectMenuFrom(std::vector<std::string> args) {
        const auto gio = x_->start({"gio", std::move(args), environment(), {}});
        // The menu is started by way of gio and not by this test, so it is recognised by its
        // window title instead of a process handle.
        const auto window = x_->findWindowByName("Disc From The Desktop");
        ASSERT_TRUE(window) << gio->err();
        const auto info = x_->windowInfo(*window);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->geometry.size(), QSize(640, 460));
        // 50 pixels in from the window's corner is inside the CLOSE button, which covers 0 to 99
        // both ways. The click closes the menu so that it does not outlive the test.
        x_->movePointer(info->geometry.x() + 50, info->geometry.y() + 50);
        x_->click();
        EXPECT_TRUE(waitUntilGone(*x_, *window));
    }

    XdgSandbox sandbox_;
    TempDir bin_{"mendrix-bin"};
    FixtureDisc disc_;
    std::unique_ptr<XSession> x_;
};

TEST_F(DesktopEntry, IsAValidEntryKeptOutOfTheApplicationsMenu) {
    if (!onPath("desktop-file-validate")) GTEST_SKIP() << "desktop-file-validate (desktop-file-utils) not installed";
    const auto validated = runProcess({"desktop-file-validate", {kSource + "/data/mendrix.desktop"}, {}, {}});
    EXPECT_TRUE(validated.succeeded()) << validated.out << validated.err;
    // Asks for the type in the sandbox's environment, where the MIME database built in SetUp()
    // knows it.
    const auto type = x_->run({"gio", {"info", "-a", "standard::content-type", disc_.ini().string()}, environment(), {}});
    EXPECT_NE(type.out.find("application/x-mendrix-menu"), std::string::npos) << type.out << type.err;
}

TEST_F(DesktopEntry, OpeningTheDiscsMendrixIniShowsItsMenu) {
    // "open" gives gio only the file, so its content type has to lead to the entry.
    expectMenuFrom({"open", disc_.ini().string()});
}

TEST_F(DesktopEntry, AFolderHandedToTheEntryShowsTheMenuInIt) {
    // "launch" names the entry itself, so no content type is involved: the test is about the entry
    // accepting a folder.
    expectMenuFrom({"launch", (sandbox_.systemData() / "applications/mendrix.desktop").string(), disc_.dir().string()});
}

}  // namespace
}  // namespace mendrix::test
