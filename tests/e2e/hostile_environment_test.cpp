// The menu on a desktop that lacks what it would like to use (a sound
// device, a session bus, the sound setting's schema, in the end the X server
// itself), and the promise that a whole session of loading, hovering,
// pressing and launching writes nothing to the disc or to HOME.
#include "support/case_name.h"
#include "support/child_process.h"
#include "support/fixture_disc.h"
#include "support/x_session.h"
#include "support/xdg_sandbox.h"

#include <sys/stat.h>

#include <QImage>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace mendrix::test {
namespace {

namespace fs = std::filesystem;

#define SKIP_WITHOUT_DESKTOP()                                                               \
    do {                                                                                     \
        const std::string missing = XSession::missingTools();                                \
        if (!missing.empty()) GTEST_SKIP() << "end-to-end tools not installed: " << missing; \
        if (!onPath("gio")) GTEST_SKIP() << "gio (libglib2.0-bin) not installed";            \
    } while (false)

const QSize kMenuSize{320, 240};
const QRect kCloseButton{10, 10, 60, 30};
const QRect kInfoButton{100, 10, 60, 30};
const QRect kRunButton{190, 10, 60, 30};
const QRect kPanel{10, 100, 300, 120};

// A short mono 8-bit tone.
std::string wav() {
    const uint32_t rate = 8000, samples = 800;
    std::string w;
    const auto put = [&w](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) w += char((v >> (8 * i)) & 0xFF);
    };
    w += "RIFF", put(36 + samples, 4), w += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate, 4), put(1, 2), put(8, 2);
    w += "data", put(samples, 4);
    for (uint32_t i = 0; i < samples; ++i) w += char((i / 10) % 2 ? 0xC0 : 0x40);
    return w;
}

// Everything a session touches: sounds at start, on hover and on press, a
// description, a start file for the panel, a document launch and CLOSE.
void writeDisc(const FixtureDisc& disc) {
    disc.write("start.wav", wav());
    disc.write("over.wav", wav());
    disc.write("click.wav", wav());
    disc.write("info.txt", "What the document holds.\n");
    disc.write("welcome.txt", "Welcome.\n");
    disc.write("docs/readme.txt", "Read me.\n");
    disc.writeMenu("OnLoadSound=start.wav\nSoundOver=over.wav\nSoundClick=click.wav\n",
                   "[TextInfo]\nLeft=10\ntop=100\nWidth=300\nHeight=120\nBackGroundColor=clWhite\n"
                   "FontColor=clBlack\nDefaultFile=welcome.txt\n"
                   "[Button#0]\nAction=CLOSE\nLeft=10\ntop=10\nWidth=60\nHeight=30\n"
                   "[Button#1]\nAction=NONE\nName=Info\nLeft=100\ntop=10\nWidth=60\nHeight=30\nLoadInfo=info.txt\n"
                   "[Button#2]\nAction=RUN\nName=Readme\nLeft=190\ntop=10\nWidth=60\nHeight=30\n"
                   "Params=docs\\readme.txt\nShellRunAction=open\nLoadInfo=info.txt\n",
                   kMenuSize);
}

// Names, sizes and modification times of everything below root.
std::string tree(const fs::path& root) {
    std::ostringstream out;
    std::vector<std::string> lines;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        struct stat st;
        if (::lstat(entry.path().c_str(), &st) != 0) continue;
        std::ostringstream line;
        line << fs::relative(entry.path(), root).string() << " mode " << std::oct << st.st_mode << std::dec << " size "
             << st.st_size << " mtime " << st.st_mtim.tv_sec << "." << st.st_mtim.tv_nsec;
        lines.push_back(line.str());
    }
    std::sort(lines.begin(), lines.end());
    for (const auto& line : lines) out << line << "\n";
    return out.str();
}

QPoint centre(const QRect& r) { return r.center(); }

int pixelsOtherThan(const QImage& image, const QRect& rect, const QColor& colour) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) count += image.pixelColor(x, y) != colour;
    return count;
}

// The menu window of the process once it is up (the loading screen comes
// and goes before it), with its position on the screen.
std::optional<std::pair<WindowId, QPoint>> menuWindow(const XSession& x, int pid) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline) {
        for (WindowId w : x.findWindows(pid, 1s)) {
            const auto info = x.windowInfo(w);
            if (info && info->viewable && info->geometry.size() == kMenuSize)
                return std::pair{w, info->geometry.topLeft()};
        }
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
}

class Session {
public:
    Session() {
        writeDisc(disc_);
        sandbox_.install({"recording-editor", {"text/plain"}, "%F"});
        // A desktop whose settings exist: GLib's keyfile backend makes its
        // folder on first use otherwise, which is no doing of the menu.
        sandbox_.setEventSounds(true);
        fs::permissions(runtime_.path(), fs::perms::owner_all);
    }

    // What the menu runs with: the sandbox, and the caches, runtime files and
    // sound output kept outside HOME so that HOME must stay as it is.
    std::map<std::string, std::string> environment() const {
        auto env = sandbox_.environment();
        env["XDG_CACHE_HOME"] = (outside_ / "cache").string();
        env["XDG_RUNTIME_DIR"] = runtime_.path().string();
        env["SDL_AUDIODRIVER"] = "disk";
        env["SDL_DISKAUDIOFILE"] = audioFile().string();
        return env;
    }

    fs::path audioFile() const { return outside_ / "audio.raw"; }
    const FixtureDisc& disc() const { return disc_; }
    XdgSandbox& sandbox() { return sandbox_; }

    // Loads the menu, hovers the description button, presses the launch
    // button, then CLOSE; every step as the user does it.
    void use(const XSession& x, const std::map<std::string, std::string>& env) {
        auto menu = x.startMendrix({disc_.ini().string()}, env, disc_.dir());
        const auto found = menuWindow(x, menu->pid());
        ASSERT_TRUE(found) << menu->err();
        const auto [window, origin] = *found;
        const auto moveTo = [&](const QRect& button) {
            x.movePointer(origin.x() + centre(button).x(), origin.y() + centre(button).y());
        };

        // The start file is shown; the description replaces it on hover.
        const QRect panel = kPanel.adjusted(2, 2, -2, -2);
        const QImage before = x.screenshot(window).copy(panel);
        moveTo(kInfoButton);
        bool changed = false;
        for (int i = 0; i < 100 && !changed; ++i) {
            std::this_thread::sleep_for(100ms);
            changed = x.screenshot(window).copy(panel) != before;
        }
        EXPECT_TRUE(changed) << "hovering did not show the description";
        EXPECT_GT(pixelsOtherThan(before, before.rect(), Qt::white), 20) << "the start file is not shown";

        moveTo(kRunButton);
        std::this_thread::sleep_for(200ms);
        x.click();
        const auto launches = sandbox_.waitForLaunches(1, 10s);
        ASSERT_EQ(launches.size(), 1u) << menu->err();
        EXPECT_EQ(launches[0].handler, "recording-editor");
        EXPECT_EQ(launches[0].args, std::vector<std::string>{disc_.file("docs/readme.txt").string()});

        moveTo(kCloseButton);
        std::this_thread::sleep_for(200ms);
        x.click();
        ASSERT_TRUE(menu->waitForExit(10s)) << "CLOSE did not end the menu";
        EXPECT_EQ(menu->result().signal, 0);
        EXPECT_EQ(menu->result().exitCode, 0) << menu->err();
    }

private:
    FixtureDisc disc_;
    XdgSandbox sandbox_;
    TempDir outside_{"mendrix-outside"};
    TempDir runtime_{"mendrix-runtime"};
};

TEST(HostileEnvironment, AWholeSessionWritesNothingToTheDiscOrHome) {
    SKIP_WITHOUT_DESKTOP();
    Session session;
    XSession x;
    const std::string discBefore = tree(session.disc().dir());
    const std::string homeBefore = tree(session.sandbox().home());
    session.use(x, session.environment());
    EXPECT_EQ(tree(session.disc().dir()), discBefore);
    EXPECT_EQ(tree(session.sandbox().home()), homeBefore);
    // The sounds went to the audio device: the session did reach them.
    EXPECT_GT(fs::file_size(session.audioFile()), 0u);
}

struct Fault {
    const char* name;
    std::function<void(Session&, std::map<std::string, std::string>&)> apply;
};

void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

const Fault kFaults[] = {
    {"AudioOutputThatCannotBeWritten",
     [](Session&, auto& env) { env["SDL_DISKAUDIOFILE"] = "/nonexistent/folder/audio.raw"; }},
    {"UnknownAudioDriver", [](Session&, auto& env) { env["SDL_AUDIODRIVER"] = "no-such-driver"; }},
    {"SessionBusDisabled", [](Session&, auto& env) { env["DBUS_SESSION_BUS_ADDRESS"] = "disabled:"; }},
    {"NoSessionBusAddress", [](Session&, auto& env) { env["DBUS_SESSION_BUS_ADDRESS"] = ""; }},
    {"NoGSettingsSchemas",
     [](Session& s, auto& env) {
         fs::remove(s.sandbox().systemData() / "glib-2.0/schemas");
         fs::create_directories(s.sandbox().root() / "no-schemas");
         env["GSETTINGS_SCHEMA_DIR"] = (s.sandbox().root() / "no-schemas").string();
     }},
};

class HostileEnvironmentFault : public ::testing::TestWithParam<Fault> {};

TEST_P(HostileEnvironmentFault, TheSessionStillWorksAndWritesNothing) {
    SKIP_WITHOUT_DESKTOP();
    Session session;
    XSession x;
    auto env = session.environment();
    GetParam().apply(session, env);
    const std::string homeBefore = tree(session.sandbox().home());
    session.use(x, env);
    EXPECT_EQ(tree(session.sandbox().home()), homeBefore);
}

INSTANTIATE_TEST_SUITE_P(Faults, HostileEnvironmentFault, ::testing::ValuesIn(kFaults),
                         test::ByName{});

// The X server goes away under a running menu: it ends by itself, by exit and
// not by a signal, and leaves no core behind.
TEST(HostileEnvironment, TheXServerGoingAwayEndsTheMenuCleanly) {
    SKIP_WITHOUT_DESKTOP();
    ChildProcess server({"Xvfb", {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp", "-noreset"}, {}, {}});
    std::string display;
    for (int i = 0; i < 100 && display.empty(); ++i) {
        std::this_thread::sleep_for(100ms);
        const std::string out = server.out();
        if (out.find('\n') != std::string::npos) display = ":" + out.substr(0, out.find('\n'));
    }
    ASSERT_FALSE(display.empty()) << server.err();

    FixtureDisc disc;
    disc.writeMenu({}, {}, kMenuSize);
    const std::string discBefore = tree(disc.dir());
    XdgSandbox sandbox;
    auto env = sandbox.environment();
    env.insert({{"DISPLAY", display}, {"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", ""}, {"XAUTHORITY", ""}});
    ChildProcess menu({MENDRIX_BINARY, {"-X", disc.ini().string()}, env, disc.dir()});

    bool shown = false;
    for (int i = 0; i < 100 && !shown; ++i) {
        std::this_thread::sleep_for(100ms);
        shown = !runProcess({"xdotool", {"search", "--onlyvisible", "--pid", std::to_string(menu.pid())},
                             {{"DISPLAY", display}}, {}}, 5s).out.empty();
    }
    ASSERT_TRUE(shown) << menu.err();

    server.stop();
    ASSERT_TRUE(menu.waitForExit(10s)) << "the menu outlived its X server";
    const ProcessResult r = menu.result();
    EXPECT_EQ(r.signal, 0) << r.err;
    EXPECT_NE(r.exitCode, 0);
    // A core file would land in the disc folder, the menu's current directory.
    EXPECT_EQ(tree(disc.dir()), discBefore);
}

}  // namespace
}  // namespace mendrix::test
