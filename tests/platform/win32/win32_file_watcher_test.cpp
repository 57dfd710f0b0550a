// The Win32 file watcher on the folders' change notices: what it reports,
// once per burst, on the thread that runs the message loop.
#include "platform/win32/win32_file_watcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "support/temp_dir.h"

namespace mendrix {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs the thread's message loop until `done` holds or the time is up.
bool runMessagesUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    // The steady clock keeps the time limit right even when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        // Sleeps until a message comes, but for 20 ms at most, so that the condition and the
        // deadline are checked again even when none arrives.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    // Asks once more, as the last messages dispatched before the deadline may have fulfilled it.
    return done();
}

// Holds a temporary folder, a watcher and what its callback recorded. The callback runs while
// messages are dispatched, so a test has to pump them through reported or runMessagesUntil to see
// anything.
class Win32FileWatcherTest : public ::testing::Test {
protected:
    // Watches these files of the folder and counts the reports, each checked
    // to come on this thread.
    void watch(const std::vector<fs::path>& files) {
        std::vector<std::string> paths;
        for (const fs::path& f : files) paths.push_back(f.string());
        const DWORD thread = GetCurrentThreadId();
        watcher_.watch(paths, [this, thread] {
            ++reports_;
            onOtherThread_ = onOtherThread_ || GetCurrentThreadId() != thread;
        });
    }
    // Returns at the first report, so the 20 seconds are spent only when none comes. Tests that
    // expect silence pass a shorter time and wait it out. The count is not reset, so an earlier
    // report would answer at once.
    bool reported(std::chrono::milliseconds timeout = 20s) {
        return runMessagesUntil([&] { return reports_ > 0; }, timeout);
    }
    // Checks the thread for every test of the fixture, including reports that came after its last
    // explicit check.
    void TearDown() override { EXPECT_FALSE(onOtherThread_) << "reported on another thread"; }

    test::TempDir dir_{"mendrix-watch"};
    win32::Win32FileWatcher watcher_;
    int reports_ = 0;
    bool onOtherThread_ = false;
};

// One way for the file to change: before runs ahead of the watch and may be empty, change runs
// once the watch is on.
struct Change {
    const char* name;
    std::function<void(const fs::path& dir)> before, change;
};

// GoogleTest finds this by its name and prints the case's name in place of the raw bytes of the
// struct.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class Win32FileChangeTest : public Win32FileWatcherTest, public ::testing::WithParamInterface<Change> {};

// The watched file is dir/sub/menu.ini.
TEST_P(Win32FileChangeTest, IsReported) {
    const Change& c = GetParam();
    if (c.before) c.before(dir_.path());
    watch({dir_ / "sub" / "menu.ini"});
    c.change(dir_.path());
    EXPECT_TRUE(reported());
}

const auto kMadeSub = [](const fs::path& d) { fs::create_directories(d / "sub"); };
// Serves as the setup of most cases and also as the change itself, where the folder must not exist
// when the watch starts.
const auto kMadeIni = [](const fs::path& d) {
    fs::create_directories(d / "sub");
    test::writeFile(d / "sub" / "menu.ini", "[main]\n");
};

INSTANTIATE_TEST_SUITE_P(
    Changes, Win32FileChangeTest,
    ::testing::Values(
        Change{"Written", kMadeIni, [](const fs::path& d) { test::writeFile(d / "sub" / "menu.ini", "[main]\nProgram=B\n"); }},
        Change{"Made", kMadeSub, [](const fs::path& d) { test::writeFile(d / "sub" / "menu.ini", "[main]\n"); }},
        Change{"MadeInAFolderMadeAfterTheWatch", {}, kMadeIni},
        Change{"Removed", kMadeIni, [](const fs::path& d) { fs::remove(d / "sub" / "menu.ini"); }},
        Change{"RenamedAway", kMadeIni,
               [](const fs::path& d) { fs::rename(d / "sub" / "menu.ini", d / "sub" / "menu.bak"); }},
        // As editors save: a new file renamed over the old one.
        Change{"ReplacedByARename", kMadeIni,
               [](const fs::path& d) {
                   test::writeFile(d / "sub" / "menu.tmp", "[main]\nProgram=B\n");
                   // The new name differs in case from the watched one. Windows file names ignore
                   // case, so this replaces menu.ini, and the watcher must match the names the
                   // same way.
                   fs::rename(d / "sub" / "menu.tmp", d / "sub" / "MENU.INI");
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Win32FileWatcherTest, ABurstOfWritesIsReportedOnceItHasSettled) {
    const fs::path ini = dir_ / "menu.ini";
    test::writeFile(ini, "[main]\n");
    watch({ini});
    constexpr int kWrites = 10;
    // No messages are handled between the writes, so all ten are done before the first report can
    // be seen.
    for (int i = 0; i < kWrites; ++i) test::writeFile(ini, "[main]\nProgram=" + std::to_string(i) + "\n");
    ASSERT_TRUE(reported());
    // The condition is never true, so this pumps for the whole second and collects reports that
    // come late.
    runMessagesUntil([] { return false; }, 1s);
    EXPECT_LT(reports_, kWrites) << "every write reported on its own";
}

TEST_F(Win32FileWatcherTest, OtherFilesOfTheFolderAndAnEmptyListReportNothing) {
    const fs::path ini = dir_ / "menu.ini";
    test::writeFile(ini, "[main]\n");
    watch({ini});
    // A file and a folder made beside the watched file change the same directory, yet neither is
    // on the list.
    test::writeFile(dir_ / "other.bmp", "BM");
    fs::create_directories(dir_ / "folder");
    EXPECT_FALSE(reported(1s));

    // An empty list ends the watch, so a write to the file watched until now must stay unreported.
    watcher_.watch({}, {});
    test::writeFile(ini, "[main]\nProgram=B\n");
    EXPECT_FALSE(reported(1s));
}

TEST_F(Win32FileWatcherTest, ANewListReplacesTheOldOne) {
    const fs::path first = dir_ / "first.ini", second = dir_ / "second.ini";
    // Both files lie in one folder and both watches count into the same counter, so a leftover of
    // the first watch would show in the check below.
    watch({first});
    watch({second});
    test::writeFile(first, "[main]\n");
    EXPECT_FALSE(reported(1s)) << "the old list still watched";
    test::writeFile(second, "[main]\n");
    EXPECT_TRUE(reported());
}

}  // namespace
}  // namespace mendrix
