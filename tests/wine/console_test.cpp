// What mendrix.exe prints from a console: --dump-config, --check and --help
// reach the console window of the program that started it, also when that
// program gives it no standard handles (a GUI program started from a console
// window on Windows), and a file that cmd redirects the output to gets the
// same text as the Linux program prints.
#include "support/case_name.h"
#include "support/fixture_disc.h"
#include "support/wine_menu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace mendrix::test {
namespace {

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A console shows no blanks at the ends of lines.
std::string withoutTrailingBlanks(const std::string& text) {
    std::istringstream lines(text);
    std::string line, out;
    while (std::getline(lines, line)) {
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    }
    return out;
}

std::string replaced(std::string text, const std::string& what, const std::string& by) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
    return text;
}

class WineConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_WINE("win32");
        x_ = wineSession();
        // A name that is not ASCII, a missing program for --check to report.
        disc_.writeMenu("Program=Caf\xC3\xA9 Men\xC3\xBC\nCompany=Acme\n",
                        "[Button#0]\nAction=RUN\nName=Setup\nParams=setup.exe\nLeft=10\ntop=20\nWidth=30\nHeight=40\n");
    }

    // What the Linux program prints for these arguments and the disc.
    ProcessResult onLinux(std::vector<std::string> args) const {
        if (args.front() != "--help") args.push_back(disc_.ini().string());
        return x_->runMendrix(args, {}, disc_.dir());
    }
    std::vector<std::string> onWindows(std::vector<std::string> args) const {
        if (args.front() != "--help") args.push_back(windowsPath(disc_.ini()));
        return args;
    }

    std::unique_ptr<XSession> x_;
    FixtureDisc disc_;
    TempDir work_{"mendrix-wine-console"};
};

struct ConsoleCase {
    const char* name;
    const char* handles;  // console_parent's mode
    std::vector<std::string> args;
};

void PrintTo(const ConsoleCase& c, std::ostream* os) { *os << c.name; }

class WineConsoleCaseTest : public WineConsoleTest, public ::testing::WithParamInterface<ConsoleCase> {};

TEST_P(WineConsoleCaseTest, ThePrintedTextShowsInTheParentsConsoleWindow) {
    const ConsoleCase& c = GetParam();
    const auto expected = onLinux(c.args);
    ASSERT_FALSE(expected.out.empty()) << expected.err;
    const auto shown = work_ / "console.txt";
    std::vector<std::string> args = {c.handles, windowsPath(shown), windowsPath(wineProgram("win32"))};
    for (const std::string& a : onWindows(c.args)) args.push_back(a);
    const auto r = runWine(*x_, wineHelper("win32", "console_parent.exe"), args, disc_.dir());
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, expected.exitCode) << r.err;
    // --check names the configuration file as each system does.
    EXPECT_EQ(replaced(withoutPaths(readText(shown)), windowsPath(disc_.ini()), "mendrix.ini"),
              replaced(withoutPaths(withoutTrailingBlanks(expected.out)), disc_.ini().string(), "mendrix.ini"));
}

INSTANTIATE_TEST_SUITE_P(
    Switches, WineConsoleCaseTest,
    ::testing::Values(ConsoleCase{"DumpConfigWithoutStandardHandles", "none", {"--dump-config"}},
                      ConsoleCase{"CheckWithoutStandardHandles", "none", {"--check"}},
                      ConsoleCase{"HelpWithoutStandardHandles", "none", {"--help"}},
                      ConsoleCase{"DumpConfigOnInheritedConsoleHandles", "inherit", {"--dump-config"}}),
    test::ByName{});

TEST_F(WineConsoleTest, OutputThatCmdRedirectsToAFileIsTheLinuxJson) {
    const auto expected = onLinux({"--dump-config"});
    ASSERT_TRUE(expected.succeeded()) << expected.err;
    const auto file = work_ / "out.json";
    std::string command = windowsPath(wineProgram("win32"));
    for (const std::string& a : onWindows({"--dump-config"})) command += " " + a;
    const auto r = runWine(*x_, "cmd", {"/c", command + " > " + windowsPath(file)}, disc_.dir());
    ASSERT_TRUE(r.succeeded()) << r.err;
    const std::string json = readText(file);
    EXPECT_NE(json.find("}\r\n"), std::string::npos) << "Windows line ends";
    EXPECT_EQ(withoutPaths(json), withoutPaths(expected.out));
}

}  // namespace
}  // namespace mendrix::test
