// The end-to-end harness itself, checked without the menu: processes,
// the private X server, the XDG sandbox and fixture discs.
#include "support/child_process.h"
#include "support/fixture_disc.h"
#include "support/x_session.h"
#include "support/xdg_sandbox.h"

#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace mendrix::test {
namespace {

TEST(ChildProcess, CapturesOutputExitCodeAndWorkingFolder) {
    TempDir dir;
    const auto r = runProcess({"sh", {"-c", "pwd; echo oops >&2; echo \"$GREETING\"; exit 3"},
                               {{"GREETING", "hello"}}, dir.path()});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.out, dir.path().string() + "\nhello\n");
    EXPECT_EQ(r.err, "oops\n");
}

TEST(ChildProcess, KillsAHungProcessGroupAtTheDeadline) {
    const auto begin = std::chrono::steady_clock::now();
    // The grandchild must go too: it holds the group alive after its parent.
    // A duration of this test's own, so that the same test running in another
    // build on the machine is not mistaken for a survivor.
    const std::string sleep = "sleep 30." + std::to_string(getpid());
    const auto r = runProcess({"sh", {"-c", sleep + " & " + sleep}, {}, {}}, 300ms);
    EXPECT_TRUE(r.timedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 20s) << "it waited for the sleeps";
    // A killed process may take a moment to go on a busy machine; one that
    // was missed runs on for all its thirty seconds.
    bool gone = false;
    while (!gone && std::chrono::steady_clock::now() - begin < 15s) {
        gone = !runProcess({"pgrep", {"-f", "^" + sleep + "$"}, {}, {}}).succeeded();
        if (!gone) std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(gone) << "a sleep of the group survived";
}

TEST(ChildProcess, AProgramThatCannotStartThrows) {
    EXPECT_THROW(ChildProcess({"/nonexistent/program", {}, {}, {}}), std::runtime_error);
    EXPECT_THROW(ChildProcess({"true", {}, {}, "/nonexistent/folder"}), std::runtime_error);
}

TEST(XSession, ServesABlackScreenOfTheRequestedSizeAndMovesThePointer) {
    SKIP_WITHOUT_X(false);
    XSession x;
    const QImage screen = x.screenshot();
    ASSERT_EQ(screen.size(), QSize(1024, 768));
    EXPECT_EQ(screen.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(screen.pixelColor(1023, 767), QColor(Qt::black));

    x.movePointer(100, 200);
    EXPECT_EQ(x.pointer(), QPoint(100, 200));
}

TEST(XSession, TwoSessionsGetTheirOwnDisplaysAndTakeThemDownAgain) {
    SKIP_WITHOUT_X(false);
    std::string first, second;
    // Tests running beside this one may take a freed display number at once,
    // so each server is recognised by a mark on its root window.
    const std::string mark = "mendrix-" + std::to_string(::getpid());
    const auto marked = [&](const std::string& display) {
        const auto r = runProcess({"xprop", {"-display", display, "-root", "MENDRIX_TEST_MARK"}, {}, {}}, 5s);
        return r.succeeded() && r.out.find(mark) != std::string::npos;
    };
    {
        XSession a, b({.desktop = onPath("openbox") ? Desktop::Openbox : Desktop::Bare});
        first = a.display();
        second = b.display();
        EXPECT_NE(first, second);
        for (const auto& display : {first, second}) {
            runProcess({"xprop", {"-display", display, "-root", "-f", "MENDRIX_TEST_MARK", "8s", "-set",
                                  "MENDRIX_TEST_MARK", mark}, {}, {}}, 5s);
            ASSERT_TRUE(marked(display)) << display;
        }
    }
    for (const auto& display : {first, second}) EXPECT_FALSE(marked(display)) << display;
}

TEST(XSession, FindsAClientWindowReadsItAndDrivesItsKeys) {
    SKIP_WITHOUT_X(false);
    XSession x;
    auto message = x.start({"xmessage", {"-bw", "0", "-geometry", "+50+60", "-buttons", "done:7", "-default", "done",
                                         "-title", "harness (1)", "harness"}, {}, {}});
    const auto window = x.findWindowByName("harness (1)");
    ASSERT_TRUE(window);
    EXPECT_EQ(x.windowName(*window), "harness (1)");
    // Xt programs do not name their process on the window as Qt does; say it for them.
    ASSERT_TRUE(x.run({"xprop", {"-id", std::to_string(*window), "-f", "_NET_WM_PID", "32c", "-set", "_NET_WM_PID",
                                 std::to_string(message->pid())}, {}, {}}).succeeded());
    EXPECT_EQ(x.findWindow(message->pid()), window);

    const auto info = x.windowInfo(*window);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->viewable);
    EXPECT_EQ(info->geometry.topLeft(), QPoint(50, 60));
    const auto shape = x.boundingShape(*window);
    ASSERT_EQ(shape.size(), 1u);
    EXPECT_EQ(shape[0], QRect(QPoint(0, 0), info->geometry.size()));

    // The window is drawn: not all of it is the black of the root.
    const QImage pixels = x.screenshot(*window);
    ASSERT_EQ(pixels.size(), info->geometry.size());
    bool drawn = false;
    for (int y = 0; y < pixels.height() && !drawn; ++y)
        for (int x0 = 0; x0 < pixels.width() && !drawn; ++x0) drawn = pixels.pixelColor(x0, y) != QColor(Qt::black);
    EXPECT_TRUE(drawn);

    // Without a window manager the focus follows the pointer.
    x.movePointer(info->geometry.center().x(), info->geometry.center().y());
    x.key("Return");
    ASSERT_TRUE(message->waitForExit(20s));
    EXPECT_EQ(message->result().exitCode, 7);
}

// Whether any process still runs with this text in its command line or its
// environment.
bool anyProcessMentions(const std::string& text) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos || name == std::to_string(::getpid())) continue;
        for (const char* file : {"cmdline", "environ"})
            if (readFile(entry.path() / file).find(text) != std::string::npos) return true;
    }
    return false;
}

class DesktopSession : public ::testing::TestWithParam<Desktop> {};

TEST_P(DesktopSession, StartsOnItsOwnDisplayAndLeavesNoProcessOrFileBehind) {
    SKIP_WITHOUT_X(GetParam());
    std::string home;
    {
        XSession x({.desktop = GetParam()});
        home = x.environment().at("HOME");
        const auto r = x.run({"xdpyinfo", {}, {}, {}});
        ASSERT_TRUE(r.succeeded()) << r.err;
        EXPECT_NE(r.out.find("dimensions:    1024x768 pixels"), std::string::npos) << r.out;
        const auto manager = x.run({"xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}, {}, {}});
        EXPECT_EQ(manager.out.find("window id") != std::string::npos, GetParam() != Desktop::Bare) << manager.out;
        EXPECT_TRUE(anyProcessMentions(home));
    }
    EXPECT_FALSE(std::filesystem::exists(home));
    // Killed members of the session's process group may take a moment to go.
    bool gone = false;
    for (int i = 0; i < 50 && !gone; ++i) {
        gone = !anyProcessMentions(home);
        if (!gone) std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(gone) << "a process of the session still runs";
}

INSTANTIATE_TEST_SUITE_P(, DesktopSession, ::testing::ValuesIn(allDesktops()),
                         [](const auto& info) { return desktopName(info.param); });

TEST(XSession, RunsAWindowManagerThatActivatesWindows) {
    SKIP_WITHOUT_X(true);
    XSession x({.desktop = Desktop::Openbox});
    auto message = x.start({"xmessage", {"-buttons", "done:5", "-default", "done", "-title", "framed",
                                         "framed"}, {}, {}});
    const auto window = x.findWindowByName("framed");
    ASSERT_TRUE(window);
    x.focus(*window);
    x.key("Return");
    ASSERT_TRUE(message->waitForExit(20s));
    EXPECT_EQ(message->result().exitCode, 5);
}

TEST(XdgSandbox, RecordsWhatGioOpensWithTheDefaultHandlers) {
    if (!onPath("gio")) GTEST_SKIP() << "gio (libglib2.0-bin) not installed";
    XdgSandbox sandbox;
    sandbox.install({"recording-editor", {"text/plain"}, "%F"});
    sandbox.installBrowser();
    TempDir dir;
    writeFile(dir / "notes.txt", "text\n");

    auto env = sandbox.environment();
    // Each gio stays alive until its launch is recorded: ending it stops its
    // process group, which holds the handler it started.
    ChildProcess document({"gio", {"open", (dir / "notes.txt").string()}, env, dir.path()});
    ASSERT_EQ(sandbox.waitForLaunches(1).size(), 1u);
    ChildProcess address({"gio", {"open", "https://www.freedesktop.org/"}, env, {}});
    const auto launches = sandbox.waitForLaunches(2);
    ASSERT_TRUE(document.waitForExit(20s) && address.waitForExit(20s));
    EXPECT_TRUE(document.result().succeeded() && address.result().succeeded());
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0].handler, "recording-editor");
    EXPECT_EQ(launches[0].args, std::vector<std::string>{(dir / "notes.txt").string()});
    EXPECT_EQ(launches[1].handler, "recording-browser");
    EXPECT_EQ(launches[1].args, std::vector<std::string>{"https://www.freedesktop.org/"});
}

TEST(XdgSandbox, AUserOnlyHandlerIsNotSystemWide) {
    if (!onPath("gio")) GTEST_SKIP() << "gio (libglib2.0-bin) not installed";
    XdgSandbox sandbox;
    sandbox.install({.id = "user-viewer", .contentTypes = {"image/png"}, .systemWide = false});
    const auto r = runProcess({"gio", {"mime", "image/png"}, sandbox.environment(), {}});
    EXPECT_NE(r.out.find("user-viewer.desktop"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(sandbox.dataHome() / "applications/user-viewer.desktop"));
    EXPECT_FALSE(std::filesystem::exists(sandbox.systemData() / "applications/user-viewer.desktop"));
}

TEST(XdgSandbox, SetsTheEventSoundsSetting) {
    if (!onPath("gsettings")) GTEST_SKIP() << "gsettings (libglib2.0-bin) not installed";
    XdgSandbox sandbox;
    const auto read = [&] {
        return runProcess({"gsettings", {"get", "org.gnome.desktop.sound", "event-sounds"}, sandbox.environment(), {}});
    };
    const auto untouched = read();
    if (!untouched.succeeded()) GTEST_SKIP() << "no org.gnome.desktop.sound schema: " << untouched.err;
    EXPECT_EQ(untouched.out, "true\n");
    sandbox.setEventSounds(false);
    EXPECT_EQ(read().out, "false\n");
}

TEST(FixtureDisc, WritesAMenuWhosePicturesLoad) {
    FixtureDisc disc;
    disc.writeMenu("SoundOver=tick.wav", "[Button#0]\nAction=CLOSE\n", {320, 200});
    const std::string ini = readFile(disc.ini());
    EXPECT_NE(ini.find("SizeX=320\nSizeY=200\n"), std::string::npos);
    EXPECT_NE(ini.find("SoundOver=tick.wav\n[Button#0]\nAction=CLOSE\n"), std::string::npos);
    const QImage over(QString::fromStdString(disc.file("over.bmp").string()));
    ASSERT_EQ(over.size(), QSize(320, 200));
    EXPECT_EQ(over.pixelColor(319, 199), FixtureDisc::kOver);

    const auto jpeg = disc.picture("skins/Menu.JPG", {16, 8}, Qt::red);
    EXPECT_EQ(readFile(jpeg).substr(0, 2), "\xFF\xD8");
}

}  // namespace
}  // namespace mendrix::test
