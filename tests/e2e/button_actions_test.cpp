// What a released button does, seen from outside: the real menu on a private
// X server, clicked with the pointer, launching through a sandboxed desktop
// whose handlers and programs record how they were started.
#include "support/fixture_disc.h"
#include "support/menu_e2e.h"
#include "support/menu_under_test.h"
#include "support/x_session.h"
#include "support/xdg_sandbox.h"

#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace mendrix::test {
namespace {

namespace fs = std::filesystem;

// Button rectangles are in window coordinates, and click() adds the window's corner to reach the
// screen. This one covers x 100 to 219 and y 80 to 139, clear of kSecondButton, so a test can
// click either one without touching the other.
const QRect kButton(100, 80, 120, 60);
const QRect kSecondButton(300, 200, 120, 60);
// Where the menu window's top-left corner is expected on the screen. If the window is placed
// elsewhere, the pointer misses the button and click() fails at its wait for the lit picture.
const QPoint kCentred(192, 154);

// Builds one button section for the menu file. Tests join several results with +, so each must
// stand as a complete block of lines with its own index.
std::string button(int index, const QRect& r, const std::string& keys) {
    std::ostringstream s;
    s << "[Button#" << index << "]\nLeft=" << r.left() << "\ntop=" << r.top() << "\nWidth=" << r.width()
      << "\nHeight=" << r.height() << "\n" << keys;
    // Ends the last key's line. Without it a following section would run into the value, as in
    // "Params=tools[Button#1]". Empty keys need nothing, because the Height line already ended.
    if (!keys.empty() && keys.back() != '\n') s << "\n";
    return s.str();
}

// A program of the disc that appends its arguments and working folder to a
// record outside the disc, one block per start.
class ProgramRecorder {
public:
    // Replaces tools/run.sh on the disc with the recording script. The disc is used only here, to
    // write the script and learn its path.
    explicit ProgramRecorder(const FixtureDisc& disc) : script_(disc.file("tools/run.sh")) {
        // Creates the log empty, so that starts() has a file to read and yields an empty list in
        // tests where no program may run.
        writeFile(record_ / "starts.log", "");
        // The script collects a whole block in r and appends it with one printf, which keeps
        // blocks together. The '%s' format stops percent signs and backslashes in arguments from
        // being interpreted. An argument takes one line, so one that holds a line break would be
        // read back as two.
        disc.write("tools/run.sh",
                   "#!/bin/sh\n"
                   "r=\"== start\ncwd=$(pwd)\n\"\n"
                   "for a in \"$@\"; do r=\"$r$a\n\"; done\n"
                   "printf '%s' \"$r\" >> '" + (record_ / "starts.log").string() + "'\n");
        // The script is run as a program and needs its execute bit, which can be set only once the
        // file has been written.
        fs::permissions(script_, fs::perms::owner_all);
    }

    // Parses the log into one entry per start. The lines "== start", "cwd=/d", "-a", "two words"
    // give workDir "/d" and the arguments "-a" and "two words". Only the first cwd= line of a
    // block is the folder; a later one is kept as an argument.
    std::vector<RecordedLaunch> starts() const {
        std::vector<RecordedLaunch> out;
        std::istringstream lines(readFile(record_ / "starts.log"));
        std::string line;
        while (std::getline(lines, line)) {
            if (line == "== start") out.push_back({"run.sh", {}, {}});
            else if (!out.empty() && out.back().workDir.empty() && line.rfind("cwd=", 0) == 0) out.back().workDir = line.substr(4);
            else if (!out.empty()) out.back().args.push_back(line);
        }
        return out;
    }

    // Polls the log and returns as soon as count starts are there. On timeout it returns whatever
    // was found, so callers have to check the size before they index. A start that comes later
    // than the return is not seen.
    std::vector<RecordedLaunch> waitForStarts(size_t count, std::chrono::milliseconds timeout = 20s) const {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        auto found = starts();
        while (found.size() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(50ms);
            found = starts();
        }
        return found;
    }

private:
    fs::path script_;
    TempDir record_{"mendrix-starts"};
};

// Each test calls start() and then click(), since x_ and menu_ are empty until start() has run. A
// fatal assertion inside these helpers only returns from the helper, which is why tests wrap the
// calls in ASSERT_NO_FATAL_FAILURE.
class ButtonActions : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_X(false);
        if (!onPath("gio")) GTEST_SKIP() << "gio (libglib2.0-bin) not installed";
    }

    // Puts the handlers, the X session and the menu file in place before the menu process starts,
    // so the menu meets a finished desktop and disc. Extra args go to the menu's command line.
    void start(const std::string& mainKeys, const std::string& buttons, bool windowManager = false,
               std::vector<std::string> args = {}) {
        sandbox_.install({"recording-editor", {"text/plain"}, "%F"});
        // Installed for the user only, unlike the editor above.
        // RunOnAnUnregisteredTypeStartsTheFallbackProgramAlone relies on this: its readme.md must
        // go to the fallback program and not to this handler.
        sandbox_.install({.id = "user-markdown", .contentTypes = {"text/markdown"}, .fieldCode = "%F", .systemWide = false});
        sandbox_.installBrowser();
        x_ = std::make_unique<XSession>(XSession::Options{.desktop = windowManager ? Desktop::Openbox : Desktop::Bare});
        disc_.writeMenu(mainKeys, buttons);
        menu_ = startMenu(*x_, disc_.ini(), std::move(args), sandbox_.environment());
        ASSERT_TRUE(menu_) << "the menu did not show";
    }

    // A full click from outside the window onto the button, once it shows lit.
    void click(const QRect& r = kButton) {
        // (5, 5) is outside a window whose corner is at (192, 154), so the next move enters the
        // window afresh, even when an earlier click left the pointer on a button.
        x_->movePointer(5, 5);
        // For kButton the centre is (159, 109), as QRect halves 100 + 219 and 80 + 139 and drops
        // the remainder. With kCentred added the pointer goes to (351, 263).
        const QPoint centre = r.center() + kCentred;
        x_->movePointer(centre.x(), centre.y());
        // The result describes a mismatch, so an empty one means the button shows its lit picture.
        // Clicking before that could reach the menu before it has handled the pointer's arrival.
        const auto lit = waitForPixels(*x_, menu_->window, r, FixtureDisc::kOver, FixtureDisc::kNormal);
        ASSERT_FALSE(lit) << "the button did not light: " << describe(lit);
        x_->click();
    }

    XdgSandbox sandbox_;
    FixtureDisc disc_;
    // Must be declared after disc_, because its constructor writes the script into that disc.
    ProgramRecorder programs_{disc_};
    std::unique_ptr<XSession> x_;
    // Declared last and so destroyed first: the menu's handle goes before the X session it draws
    // on and the disc it reads.
    std::optional<MenuProcess> menu_;
};

TEST_F(ButtonActions, RunOpensADocumentWithItsRegisteredHandler) {
    disc_.write("docs/notes.txt", "notes\n");
    // The handler must receive the absolute path with forward slashes, though Params is written
    // with a backslash. UnAssExt names the recorder, so a wrong turn to the fallback program would
    // show up in programs_.starts().
    ASSERT_NO_FATAL_FAILURE(start("", button(0, kButton, "Action=RUN\nParams=docs\\notes.txt\nShellRunAction=open\nUnAssExt=tools/run.sh")));
    ASSERT_NO_FATAL_FAILURE(click());
    const auto launches = sandbox_.waitForLaunches(1);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].handler, "recording-editor");
    EXPECT_EQ(launches[0].args, std::vector<std::string>{disc_.file("docs/notes.txt").string()});
    EXPECT_TRUE(programs_.starts().empty());
    EXPECT_TRUE(menu_->process->running());
}

TEST_F(ButtonActions, RunStartsAProgramWithItsParametersUninterpretedInItsFolder) {
    fs::create_directories(disc_.file("work"));
    // Blanks, quotes, ; $(...) and backticks: every one must reach the program as written.
    const std::string params =
        "-a \"two words\" semi;colon \"$(touch pwned)\" \"`touch pwned2`\" 'single' say\\\"hi &amp|x end";
    ASSERT_NO_FATAL_FAILURE(start("", button(0, kButton, "Action=RUN\nParams=tools\\run.sh\nShellRunAction=open\nShellRunParams=" + params +
                                     "\nShellRunPath=work")));
    ASSERT_NO_FATAL_FAILURE(click());
    const auto starts = programs_.waitForStarts(1);
    ASSERT_EQ(starts.size(), 1u);
    // Double quotes group words and disappear, a backslash before a double quote yields the quote
    // itself, and single quotes are ordinary characters. The line therefore splits into nine
    // arguments.
    EXPECT_EQ(starts[0].args, (std::vector<std::string>{"-a", "two words", "semi;colon", "$(touch pwned)",
                                                        "`touch pwned2`", "'single'", "say\"hi", "&amp|x", "end"}));
    EXPECT_EQ(starts[0].workDir, disc_.file("work").string());
    // Gives a wrongly started touch time to leave its file. The names are then looked for in both
    // folders, since it could have run in either.
    std::this_thread::sleep_for(200ms);
    for (const char* name : {"pwned", "pwned2"}) {
        EXPECT_FALSE(fs::exists(disc_.file(name)));
        EXPECT_FALSE(fs::exists(disc_.file("work") / name));
    }
    EXPECT_TRUE(sandbox_.launches().empty());
}

TEST_F(ButtonActions, RunOnAMissingFileOpensTheNotFoundTarget) {
    // The first button has its own OnNotFound, which must win over DefNotFoundProg. The second has
    // none and must fall back to the default, so the two addresses tell which setting was used.
    ASSERT_NO_FATAL_FAILURE(start("DefNotFoundProg=https://example.org/default",
          button(0, kButton, "Action=RUN\nParams=gone.exe\nOnNotFound=https://example.org/missing") +
              // A folder is no file either.
              button(1, kSecondButton, "Action=RUN\nParams=tools")));
    ASSERT_NO_FATAL_FAILURE(click(kButton));
    // Waiting for the first launch before the second click fixes the order of the records, so
    // launches[0] belongs to the first button.
    ASSERT_EQ(sandbox_.waitForLaunches(1).size(), 1u);
    ASSERT_NO_FATAL_FAILURE(click(kSecondButton));
    const auto launches = sandbox_.waitForLaunches(2);
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0].handler, "recording-browser");
    EXPECT_EQ(launches[0].args, std::vector<std::string>{"https://example.org/missing"});
    EXPECT_EQ(launches[1].args, std::vector<std::string>{"https://example.org/default"});
    EXPECT_TRUE(programs_.starts().empty());
}

TEST_F(ButtonActions, RunOnAnUnregisteredTypeStartsTheFallbackProgramAlone) {
    disc_.write("data.mendrixdata", "data\n");
    // Registered for this user only: that does not count.
    disc_.write("readme.md", "# readme\n");
    // The first button's own UnAssExt replaces the default program and starts with no arguments,
    // not even DefUnAssExtParam. The second has no UnAssExt and gets the default program with the
    // default parameters, split into "--default" and "x y". ShellRunParams reaches neither.
    ASSERT_NO_FATAL_FAILURE(start("DefUnAssExtProg=tools/run.sh\nDefUnAssExtParam=--default \"x y\"",
          button(0, kButton, "Action=RUN\nParams=data.mendrixdata\nShellRunParams=-ignored\nUnAssExt=tools/run.sh") +
              button(1, kSecondButton, "Action=RUN\nParams=readme.md\nShellRunParams=-ignored")));
    ASSERT_NO_FATAL_FAILURE(click(kButton));
    ASSERT_EQ(programs_.waitForStarts(1).size(), 1u);
    ASSERT_NO_FATAL_FAILURE(click(kSecondButton));
    const auto starts = programs_.waitForStarts(2);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].args, std::vector<std::string>{});
    EXPECT_EQ(starts[0].workDir, disc_.dir().string());
    EXPECT_EQ(starts[1].args, (std::vector<std::string>{"--default", "x y"}));
    // The message after << is evaluated only when the check fails, so indexing the first launch is
    // not reached with an empty list.
    EXPECT_TRUE(sandbox_.launches().empty()) << sandbox_.launches()[0].handler;
}

TEST_F(ButtonActions, WinexecOpensParamsAsItIs) {
    ASSERT_NO_FATAL_FAILURE(start("", button(0, kButton, "Action=winexec\nParams=https://example.org/page?a=1&b=2")));
    ASSERT_NO_FATAL_FAILURE(click());
    const auto launches = sandbox_.waitForLaunches(1);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].handler, "recording-browser");
    // The whole address must arrive as one argument, with its ? and & neither split nor escaped.
    EXPECT_EQ(launches[0].args, std::vector<std::string>{"https://example.org/page?a=1&b=2"});
}

TEST_F(ButtonActions, MinimizeIconifiesTheMenu) {
    // SetUp() made this check with false. This test runs under a window manager, so it repeats the
    // check with true.
    SKIP_WITHOUT_X(true);
    ASSERT_NO_FATAL_FAILURE(start("", button(0, kButton, "Action=MINIMIZE"), true));
    ASSERT_NO_FATAL_FAILURE(click());
    std::string state, netState;
    // Polls for about 3 seconds, 60 rounds of 50 ms. _NET_WM_STATE is read after WM_STATE in each
    // round, so the value kept is at least as recent as the one that ended the loop.
    for (int i = 0; i < 60; ++i) {
        state = windowProperty(*x_, menu_->window, "WM_STATE");
        netState = windowProperty(*x_, menu_->window, "_NET_WM_STATE");
        if (state.find("Iconic") != std::string::npos) break;
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_NE(state.find("Iconic"), std::string::npos) << state;
    EXPECT_NE(netState.find("_NET_WM_STATE_HIDDEN"), std::string::npos) << netState;
    // An iconified window is unmapped but still exists, so its information can still be read.
    EXPECT_FALSE(x_->windowInfo(menu_->window)->viewable);
    EXPECT_TRUE(menu_->process->running());
}

TEST_F(ButtonActions, CloseEndsTheProgramNormally) {
    ASSERT_NO_FATAL_FAILURE(start("", button(0, kButton, "Action=CLOSE")));
    ASSERT_NO_FATAL_FAILURE(click());
    ASSERT_TRUE(menu_->process->waitForExit(10s));
    EXPECT_EQ(menu_->process->result().exitCode, 0) << menu_->process->err();
}

TEST_F(ButtonActions, KeywordsRunInTheirFixedOrderWhateverTheText) {
    // The text names close before run. If the menu followed that order it would end without
    // starting the program, so the recorded start shows that run comes first.
    ASSERT_NO_FATAL_FAILURE(start("", button(0, kButton, "Action=close+run\nParams=tools/run.sh\nShellRunParams=first")));
    ASSERT_NO_FATAL_FAILURE(click());
    ASSERT_TRUE(menu_->process->waitForExit(10s));
    EXPECT_EQ(menu_->process->result().exitCode, 0) << menu_->process->err();
    // The program is a separate process and may still be writing its record when the menu has
    // exited, hence the wait.
    const auto starts = programs_.waitForStarts(1);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].args, std::vector<std::string>{"first"});
}

TEST_F(ButtonActions, ALaunchThatStartsNothingTellsTheAuthorOnStandardError) {
    ASSERT_NO_FATAL_FAILURE(start("", button(0, kButton, "Name=Old Web\nAction=WINEXEC\nParams=gopher://example.org/")));
    ASSERT_NO_FATAL_FAILURE(click());
    const std::string expected =
        "mendrix: Button#0 \"Old Web\": 'gopher://example.org/' did not open: no application is installed for "
        "x-scheme-handler/gopher\n";
    // Compares everything written to standard error, so an additional line fails the test too. It
    // polls because the message arrives some time after the click.
    EXPECT_TRUE(waitUntil(5s, [&] { return menu_->process->err() == expected; })) << menu_->process->err();
    EXPECT_TRUE(sandbox_.launches().empty());
    EXPECT_TRUE(menu_->process->running());
}

TEST_F(ButtonActions, ADiscRootStartsABackslashRootedProgramFromThatFolder) {
    // The leading backslash is resolved against the folder given with --disc-root. The script lies
    // in "tools" while Params says "Tools", so the lookup must ignore case as well.
    ASSERT_NO_FATAL_FAILURE(start("", button(0, kButton, "Action=RUN\nParams=\\Tools\\run.sh\nShellRunParams=rooted"), false,
                                  {"--disc-root", disc_.dir().string()}));
    ASSERT_NO_FATAL_FAILURE(click());
    const auto starts = programs_.waitForStarts(1);
    ASSERT_EQ(starts.size(), 1u) << menu_->process->err();
    EXPECT_EQ(starts[0].args, std::vector<std::string>{"rooted"});
}

}  // namespace
}  // namespace mendrix::test
