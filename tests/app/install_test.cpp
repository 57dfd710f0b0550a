// A staged install (DESTDIR) of this build: what lands where, and that the
// program, its manual page and its About links agree on the prefix.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/usage_text.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace mendrix {
namespace {

namespace fs = std::filesystem;
using test::readFile;

// The prefix is absolute and comes from the build's own configuration, so the expected paths
// follow whatever prefix was chosen instead of assuming /usr.
const std::string kPrefix = MENDRIX_INSTALL_PREFIX;
const std::string kReadme = kPrefix + "/share/doc/mendrix/README.md";

class StagedInstall : public ::testing::Test {
protected:
    // The install runs once for the whole suite. Its result is only stored here, so each test
    // asserts installed_.succeeded() before it looks at a file and prints the output of cmake if
    // that fails.
    static void SetUpTestSuite() {
        stage_ = new test::TempDir("mendrix-stage");
        installed_ = test::runProcess({"cmake", {"--install", MENDRIX_BUILD_DIR}, {{"DESTDIR", stage_->path().string()}}, {}},
                                        std::chrono::seconds(60));
    }
    static void TearDownTestSuite() { delete stage_; }
    // The leading slash of the prefix has to go, because joining an absolute path with / would
    // discard the stage folder. With the prefix /usr, "bin/mendrix" becomes
    // <stage>/usr/bin/mendrix.
    static fs::path staged(const std::string& path) { return stage_->path() / (kPrefix.substr(1) + "/" + path); }

    static inline test::TempDir* stage_ = nullptr;
    static inline test::ProcessResult installed_;
};

TEST_F(StagedInstall, PutsEachFileInItsGnuFolder) {
    ASSERT_TRUE(installed_.succeeded()) << installed_.out << installed_.err;
    for (const char* path : {"bin/mendrix", "share/applications/mendrix.desktop", "share/mime/packages/mendrix-menu.xml",
                             "share/icons/hicolor/scalable/apps/mendrix.svg", "share/man/man1/mendrix.1",
                             "share/doc/mendrix/README.md"})
        EXPECT_TRUE(fs::is_regular_file(staged(path))) << path;
}

TEST_F(StagedInstall, TheAboutLinksAndTheManualPointAtTheReadmeOfThePrefix) {
    ASSERT_TRUE(installed_.succeeded()) << installed_.out << installed_.err;
    EXPECT_NE(readFile(staged("bin/mendrix")).find("file://" + kReadme), std::string::npos);
    const std::string manual = readFile(staged("share/man/man1/mendrix.1"));
    EXPECT_NE(manual.find(kReadme), std::string::npos);
    // With another prefix, say /opt/x, a leftover /usr/share/doc means the page was not adapted to
    // it. Under /usr that text is the right one.
    if (kPrefix != "/usr") {
        EXPECT_EQ(manual.find("/usr/share/doc"), std::string::npos);
    }
}

// The words of a manual page without roff's requests and font changes, one
// blank between words.
std::string plainText(const std::string& roff) {
    std::string text;
    std::istringstream lines(roff);
    for (std::string line; std::getline(lines, line);) {
        // A .B line keeps its words, as it carries visible text. Other lines that begin with a dot
        // are dropped whole.
        if (line.rfind(".B ", 0) == 0) line = line.substr(3);
        else if (!line.empty() && line[0] == '.') continue;
        text += line + " ";
    }
    for (const char* markup : {"\\fB", "\\fI", "\\fR", "\\fP", "\\,", "\\/"})
        for (size_t at; (at = text.find(markup)) != std::string::npos;) text.erase(at, std::string(markup).size());
    // Font changes are already gone here, so "\fB\-\-check\fR" has become "\-\-check" and now
    // turns into "--check".
    for (size_t at; (at = text.find("\\-")) != std::string::npos;) text.replace(at, 2, "-");
    // Erasing one blank of a pair until no pair is left shrinks runs of any length. Phrases that
    // the page breaks over two lines can then be found as one string.
    for (size_t at; (at = text.find("  ")) != std::string::npos;) text.erase(at, 1);
    return text;
}

// The manual is made from --help: every option and example line is in it.
TEST_F(StagedInstall, TheManualHoldsTheHelpText) {
    ASSERT_TRUE(installed_.succeeded()) << installed_.out << installed_.err;
    const std::string manual = plainText(readFile(staged("share/man/man1/mendrix.1")));
    const std::string help = kUsageText;
    EXPECT_NE(manual.find("mendrix --preview [switches] [configuration-file] -o FILE.png"), std::string::npos);
    // The help is searched too, so an option that is dropped from or renamed in kUsageText fails
    // here even if the manual still has it.
    for (const char* option : {"--dump-config", "--check", "--make-mask", "-P[ms]", "-Sname", "--version"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
        EXPECT_NE(manual.find(option), std::string::npos) << option;
    }
    EXPECT_NE(manual.find("mendrix -Slogo.jpg -N -P2000"), std::string::npos);
}

}  // namespace
}  // namespace mendrix
