// mendrix.exe under Wine for end-to-end tests: which builds to run, how to
// start one on a private X server, and Windows names for test folders.
// scripts/with-wine provides the prefix; scripts/run-windows-tests names
// the programs in MENDRIX_WIN32_EXE and MENDRIX_WIN64_EXE.
#pragma once

#include "child_process.h"
#include "x_session.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Skips the test when there is no Wine prefix or no such Windows build.
#define SKIP_WITHOUT_WINE(build)                                                 \
    do {                                                                         \
        const std::string why = ::mendrix::test::missingWine(build);             \
        if (!why.empty()) GTEST_SKIP() << "no Windows build under Wine: " << why; \
    } while (false)

namespace mendrix::test {

// "win32" or "win64".
std::string missingWine(const std::string& build);
std::filesystem::path wineProgram(const std::string& build);
// A program of the Windows test build beside mendrix.exe (volume_notice.exe).
std::filesystem::path wineHelper(const std::string& build, const std::string& name);

// The name Wine gives a Linux path: Z: is the root.
std::string windowsPath(const std::filesystem::path& path);
// The folder that the prefix shows as the CD-ROM drive D:.
std::filesystem::path wineCdrom();

// --dump-config JSON without what differs between the platforms: the
// configuration's own names, and the line ends of Windows.
std::string withoutPaths(std::string json);

// An X session as the Windows program expects one, openbox without bindings,
// with a Wine prefix of its own (see wine_prefix.h).
std::unique_ptr<XSession> wineSession();

// Starts a Windows program under Wine on the session, in workDir.
std::unique_ptr<ChildProcess> startWine(const XSession& x, const std::filesystem::path& program,
                                        std::vector<std::string> args, const std::filesystem::path& workDir);
ProcessResult runWine(const XSession& x, const std::filesystem::path& program, std::vector<std::string> args,
                      const std::filesystem::path& workDir, std::chrono::milliseconds timeout = 60s);

struct WineMenu {
    std::unique_ptr<ChildProcess> process;
    WindowId window = 0;  // 0 when no window with the title showed
    std::string windowsSeen;  // then: the X server's windows or the places, for the failure message
};

// Starts mendrix.exe with args and then the configuration (a Windows name)
// and waits for the window titled `title` and for Wine to have it where the
// X server shows it (window_place.exe, beside the program, tells).
WineMenu startWineMenu(const XSession& x, const std::string& build, const std::string& ini,
                       const std::filesystem::path& workDir, const std::string& title,
                       std::vector<std::string> args = {"-X"});

}  // namespace mendrix::test
