/*
 * Runs the configuration check on small discs written to a temporary folder and compares its
 * findings, their order, their line numbers and the exit status. Most faults are rows of one
 * table: each row adds text to a faultless base disc, may change its files, and lists the findings
 * it expects. One parameterised test writes the disc, runs the check in that folder and looks up
 * the expected line numbers in the INI file as it then stands. The tests after it cover what does
 * not fit the table, such as switches, the disc's root and the real program without a display.
 */
#include "authoring/config_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "app/current_directory_keeper.h"
#include "platform/qt/qt_bitmap_loader.h"
#include "support/case_name.h"
#include "support/child_process.h"
#include "support/fixture_disc.h"

namespace mendrix::test {
namespace {

namespace fs = std::filesystem;
using test::FixtureDisc;

// One finding as the table gives it. The line is named by its text and not by a number, so rows
// stay valid when the base disc gains a line.
struct Expected {
    // The first place where this text occurs counts, so it must not also appear earlier in the
    // file. "Width=100px" is specific enough, while "Width" alone could hit another button.
    std::string iniText;  // the INI text on the finding's line; empty: no line number
    std::string severity;
    std::string message;  // part of the finding's text
};

// A row starts from the disc of writeDisc(), which has no faults of its own, so its findings come
// from what the row adds or changes.
struct CheckCase {
    const char* name;
    // Lines added to [main] after the three skins. Each must end in a newline, because the
    // sections follow directly.
    std::string mainKeys;
    std::string sections;
    // Runs after the base disc is written, so it can remove, rename or replace those files and
    // even the INI file. It may be null.
    std::function<void(const FixtureDisc&)> arrange;
    std::vector<Expected> expected;  // in output order; nothing else may be reported
};

int lineOf(const std::string& text, const std::string& needle) {
    const size_t at = text.find(needle);
    if (at == std::string::npos) return -1;
    return 1 + int(std::count(text.begin(), text.begin() + at, '\n'));
}

// getline gives no extra entry for the last newline, and empty output gives an empty list, so the
// size is the number of findings.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct CheckRun {
    int status;
    std::string output;
};

// Every path lies on one volume mounted at `mountPoint`.
class OneVolume : public Drives {
public:
    // The volume is the same whatever path is asked for. The mount point decides where names that
    // start with a backslash are looked up.
    explicit OneVolume(std::string mountPoint) : mountPoint_(std::move(mountPoint)) {}
    VolumeInfo volumeOf(const std::string&) override { return {mountPoint_, false}; }
    void eject(const std::string&) override {}
    void watchRemoval(const std::string&, std::function<void()>) override {}

private:
    std::string mountPoint_;
};

// Checks in `dir`, on a disc mounted there unless `mountPoint` says otherwise.
CheckRun runCheck(const fs::path& dir, const std::vector<std::string>& args, const std::string& mountPoint = {}) {
    // Stands before the change of folder, so that what it keeps is the caller's directory and not
    // the disc's.
    const CurrentDirectoryKeeper keeper;
    fs::current_path(dir);
    qt::QtBitmapLoader bitmaps;
    // Read after the change of folder, so by default the disc's root is the folder being checked,
    // and "\tools\Setup.exe" is searched for right below it.
    OneVolume drives(mountPoint.empty() ? fs::current_path().string() : mountPoint);
    std::ostringstream out;
    const int status = CheckConfiguration(args, "/nonexistent", bitmaps, drives, out);
    return {status, out.str()};
}

// A disc whose skins fit the default 640 x 460 window, with a splash picture.
void writeDisc(const FixtureDisc& disc, const std::string& mainKeys, const std::string& sections) {
    disc.picture("normal.bmp", {640, 460}, FixtureDisc::kNormal);
    disc.picture("over.bmp", {640, 460}, FixtureDisc::kOver);
    disc.picture("click.bmp", {640, 460}, FixtureDisc::kPressed);
    disc.picture("splash.bmp", {24, 16}, FixtureDisc::kNormal);
    disc.writeIni("[main]\nbackground=normal.bmp\nbackover=over.bmp\nbackclick=click.bmp\n" + mainKeys + sections);
}

// Covers x from 10 up to but not including 110 and y from 10 up to but not including 40. A
// neighbour at Left=110 therefore only touches it, while one at (109, 39) shares a single pixel
// and counts as overlapping.
const std::string kButton = "[Button#0]\nAction=CLOSE\nLeft=10\ntop=10\nWidth=100\nHeight=30\n";

std::string runButton(const std::string& params) {
    return "[Button#0]\nAction=RUN\nParams=" + params + "\nLeft=10\ntop=10\nWidth=100\nHeight=30\n";
}

// The content does not matter: this is for files that only have to exist.
void touch(const FixtureDisc& disc, const char* name) { disc.write(name, "x"); }

// Rows with an empty last list are as important as the others: they pin down what must not be
// reported, such as a name that differs only in letter case, buttons that touch, or a missing
// default splash. A row lists its findings in output order, which need not be file order. In
// ButtonNumberNotANumber the button's error stands before the warning for a later line. Message
// texts may be partial, but the number of findings is exact, so a new kind of finding has to be
// added to each row whose disc triggers it.
const CheckCase kCases[] = {
    // What a clean disc may hold without a word.
    {"CleanVariety",
     "SoundOver=hover.wav\nHandCursor=0x1\nScrollStart=$10\n",
     "[Button#0]\nAction=run\nParams=\\tools\\Setup.exe\nLeft=0\ntop=0\nWidth=100\nHeight=30\n"
     "[Button#1]\nAction=WINEXEC\nParams=https://example.org/\nLeft=0\ntop=30\nWidth=100\nHeight=30\n"
     "[Button#2]\nAction=winexec\nParams=mailto:me@example.org\nLeft=0\ntop=60\nWidth=100\nHeight=30\n"
     "[Button#3]\nAction=WINEXEC\nParams=tools\nLeft=0\ntop=90\nWidth=640\nHeight=370\n"
     "[TextInfo]\nBackGroundColor=clSkyBlue\nFontColor=$00FF00\n; Widht=3 in a comment\n",
     [](const FixtureDisc& d) {
         // The second file also creates the tools folder that Button#3 opens. The four buttons are
         // stacked without a gap at 0, 30, 60 and 90, and the last ends at 90 + 370 = 460, exactly
         // the window's height, so neither an overlap nor an overrun may be reported.
         touch(d, "hover.wav");
         touch(d, "tools/Setup.exe");
     },
     {}},

    // Numbers that fall back to their default.
    {"IntegerNotANumber", "SizeX=800px\n", "", nullptr,
     {{"SizeX=800px", "warning", "\"SizeX=800px\" is not a number: the default 640 is used"}}},
    {"FlagNotANumber", "HandCursor=yes\n", "", nullptr,
     {{"HandCursor=yes", "warning", "\"HandCursor=yes\" is not a number: the default 0 is used"}}},
    {"ButtonNumberNotANumber", "", "[Button#0]\nAction=CLOSE\nLeft=10\ntop=10\nWidth=100px\nHeight=30\n", nullptr,
     {{"Left=10", "error", "Button#0 can never be clicked: it is 0x30 (Width x Height)"},
      {"Width=100px", "warning", "\"Width=100px\" is not a number: the default 0 is used"}}},

    // Skins.
    {"SkinMissing", "", "", [](const FixtureDisc& d) { fs::remove(d.file("over.bmp")); },
     {{"backover=over.bmp", "error",
       "backover 'over.bmp' not found: the menu reports \"OVER Background file not Found\" and ends"}}},
    {"SkinNotSet", "", "", [](const FixtureDisc& d) { d.writeIni("[main]\nbackground=normal.bmp\nbackover=over.bmp\n"); },
     {{"", "error", "backclick is not set: the menu reports \"Clicked Background file not Found\" and ends"}}},
    // The menu finds names in another letter case; so nothing is said.
    {"SkinFoundOnlyIgnoringCase", "", "",
     [](const FixtureDisc& d) { fs::rename(d.file("normal.bmp"), d.file("Normal.BMP")); }, {}},
    {"SkinNotDecodable", "", "", [](const FixtureDisc& d) { d.write("click.bmp", "not a picture"); },
     {{"backclick=click.bmp", "error", "backclick 'click.bmp' cannot be read: Bitmap image is not valid; loading stops here"}}},
    {"JpegSkinDamaged", "", "",
     [](const FixtureDisc& d) {
         d.write("click.bmp", "");
         // Replaces the whole INI file, so that backclick names the JPEG. The emptied click.bmp is
         // then no longer referred to and causes no finding.
         d.writeIni("[main]\nbackground=normal.bmp\nbackover=over.bmp\nbackclick=click.jpg\n");
         // Only the opening four bytes of a JPEG, with nothing behind them. The expected message
         // stops at the #, so the decoder's error number is left open.
         d.write("click.jpg", std::string("\xff\xd8\xff\xe0", 4));
     },
     {{"backclick=click.jpg", "error", "backclick 'click.jpg' cannot be read: JPEG error #"}}},
    {"SkinSmallerAndOfAnotherSize", "", "",
     [](const FixtureDisc& d) { d.picture("click.bmp", {600, 460}, FixtureDisc::kPressed); },
     {{"backclick=click.bmp", "warning", "backclick 'click.bmp' is 600x460, smaller than the window's SizeX x SizeY of 640x460"},
      {"backclick=click.bmp", "warning", "backclick 'click.bmp' is 600x460 but background 'normal.bmp' is 640x460"}}},
    {"SkinsLargerThanTheWindowOfOneSize", "SizeX=320\nSizeY=200\n", "", nullptr, {}},

    // Optional files the menu skips without a word.
    {"OptionalFilesMissing", "IconFile=menu.ico\nSoundClick=Click.WAV\nOnLoadSound=start.wav\n",
     "[Button#0]\nAction=CLOSE\nLeft=10\ntop=10\nWidth=100\nHeight=30\nLoadInfo=info\\close.txt\nSoundOver=over.wav\n"
     "[TextInfo]\nLeft=200\ntop=10\nWidth=100\nHeight=100\nDefaultFile=welcome.rtf\n",
     [](const FixtureDisc& d) { touch(d, "click.wav"); },
     {{"IconFile=menu.ico", "warning", "IconFile 'menu.ico' not found: the program keeps its own icon"},
      {"OnLoadSound=start.wav", "warning", "OnLoadSound 'start.wav' not found: no start sound plays"},
      {"LoadInfo=", "warning", "LoadInfo 'info\\close.txt' not found"},
      {"SoundOver=over.wav", "warning", "SoundOver 'over.wav' not found: this button's hover sound is silent"},
      {"DefaultFile=", "warning", "DefaultFile 'welcome.rtf' not found: the text panel starts empty"}}},
    {"DefaultFileOfAHiddenPanelIsNeverRead", "", "[TextInfo]\nDefaultFile=welcome.rtf\n", nullptr, {}},
    {"IconNotAnIcon", "IconFile=menu.ico\n", "", [](const FixtureDisc& d) { d.write("menu.ico", "not an icon"); },
     {{"IconFile=menu.ico", "error", "IconFile 'menu.ico' is not a valid icon"}}},
    {"DefaultSplashMissingIsNormal", "", "", [](const FixtureDisc& d) { fs::remove(d.file("splash.bmp")); }, {}},

    // Button targets.
    {"RunTargetFoundOnlyIgnoringCase", "", runButton("setup.exe"), [](const FixtureDisc& d) { touch(d, "Setup.EXE"); }, {}},
    {"RunTargetThroughTheDiscRootCase", "", runButton("\\Tools\\setup.exe"), [](const FixtureDisc& d) { touch(d, "tools/setup.exe"); },
     {}},
    {"RunTargetMissing", "", runButton("install.sh"), nullptr,
     {{"Params=install.sh", "error", "RUN target 'install.sh' not found: the button opens nothing"}}},
    {"RunTargetMissingWithAFallback", "DefNotFoundProg=https://example.org/sorry\n", runButton("install.sh"), nullptr,
     {{"Params=install.sh", "warning",
       "RUN target 'install.sh' not found: the menu opens DefNotFoundProg 'https://example.org/sorry' instead"}}},
    {"RunTargetIsAnAddress", "", runButton("https://example.org") + "OnNotFound=sorry.txt\n",
     [](const FixtureDisc& d) { touch(d, "sorry.txt"); },
     {{"Params=https", "warning",
       "RUN target 'https://example.org' is an address, not a file: the menu opens OnNotFound 'sorry.txt' instead "
       "(WINEXEC opens addresses)"}}},
    {"RunTargetIsAFolder", "", runButton("docs"), [](const FixtureDisc& d) { touch(d, "docs/a.txt"); },
     {{"Params=docs", "error", "RUN target 'docs' is a folder: the button opens nothing (WINEXEC opens folders)"}}},
    {"RunWithoutParams", "", "[Button#0]\nAction=RUN\nLeft=10\ntop=10\nWidth=100\nHeight=30\n", nullptr,
     {{"Action=RUN", "error", "RUN has no Params: the button opens nothing"}}},
    {"WinexecTargetMissing", "", "[Button#0]\nAction=WINEXEC\nParams=manual.pdf\nLeft=10\ntop=10\nWidth=100\nHeight=30\n",
     nullptr, {{"Params=manual.pdf", "error", "WINEXEC target 'manual.pdf' not found: the button opens nothing"}}},
    {"RunFolderMissing", "", runButton("setup.sh") + "ShellRunPath=\\work\n", [](const FixtureDisc& d) { touch(d, "setup.sh"); },
     {{"ShellRunPath=", "error", "ShellRunPath '\\work' is not a folder on the disc: a program this button starts does not start"}}},
    {"FallbackProgramsMissing", "DefNotFoundProg=tools\\sorry.sh\nDefUnAssExtProg=no-such-viewer-here\nDefUnAssExtParam=-x\n", "",
     nullptr,
     {{"DefNotFoundProg=", "warning", "DefNotFoundProg 'tools\\sorry.sh' is neither on the disc nor on PATH"},
      {"DefUnAssExtProg=", "warning",
       "DefUnAssExtProg 'no-such-viewer-here' is neither on the disc nor on PATH: a RUN button whose file type has no "
       "application starts nothing"}}},
    {"FallbackProgramsFound", "DefNotFoundProg=sh\nDefUnAssExtProg=tools\\view.sh\n", "",
     [](const FixtureDisc& d) { touch(d, "tools/view.sh"); }, {}},

    // Actions.
    {"KeywordPastThe16thCharacter", "", "[Button#0]\nAction=minimize and then close\nLeft=10\ntop=10\nWidth=100\nHeight=30\n",
     nullptr,
     {{"Action=minimize", "warning",
       "\"Action=minimize and then close\": CLOSE lies past the 16th character, where Action is cut, and is lost"}}},
    {"ActionWithoutKeyword", "", "[Button#0]\nAction=QUIT\nLeft=10\ntop=10\nWidth=100\nHeight=30\n", nullptr,
     {{"Action=QUIT", "warning", "\"Action=QUIT\" holds no keyword (RUN, WINEXEC, MINIMIZE, EJECT, CLOSE)"}}},
    {"SectionWithoutAction", "", "[Button#2]\nName=Exit\nLeft=10\n", nullptr,
     {{"[Button#2]", "warning", "[Button#2] has no Action: the button is not defined"}}},

    // Geometry.
    {"ButtonOutsideTheWindow", "", "[Button#0]\nAction=CLOSE\nLeft=600\ntop=10\nWidth=100\nHeight=30\n", nullptr,
     {{"Left=600", "warning", "Button#0 at (600, 10) size 100x30 reaches outside the window of 640x460"}}},
    {"ButtonWhollyOutsideTheWindow", "", "[Button#0]\nAction=CLOSE\nLeft=700\ntop=10\nWidth=100\nHeight=30\n", nullptr,
     {{"Left=700", "error", "Button#0 can never be clicked: at (700, 10) it lies wholly outside the window of 640x460"}}},
    {"ButtonCoveredByTheOnesBeforeIt", "",
     "[Button#0]\nAction=CLOSE\nLeft=0\ntop=0\nWidth=60\nHeight=40\n"
     "[Button#1]\nAction=CLOSE\nLeft=60\ntop=0\nWidth=60\nHeight=40\n"
     "[Button#2]\nAction=RUN\nParams=setup.sh\nLeft=30\ntop=10\nWidth=60\nHeight=20\n",
     [](const FixtureDisc& d) { touch(d, "setup.sh"); },
     {{"Left=30", "error", "Button#2 can never be clicked: the buttons before it cover all of it"},
      {"top=10", "warning", "Button#2 overlaps Button#0"},
      {"top=10", "warning", "Button#2 overlaps Button#1"}}},
    {"ButtonWithoutPosition", "", "[Button#0]\nAction=CLOSE\nWidth=100\nHeight=30\n", nullptr,
     {{"Action=CLOSE", "warning", "Button#0 at (-1, -1) size 100x30 reaches outside the window"}}},
    {"ButtonsOverlap", "",
     kButton + "[Button#1]\nAction=CLOSE\nLeft=110\ntop=10\nWidth=50\nHeight=30\n"
               "[Button#2]\nAction=CLOSE\nLeft=109\ntop=39\nWidth=50\nHeight=30\n",
     nullptr,
     {{"Left=109", "warning", "Button#2 overlaps Button#0: where they overlap, Button#0 (the lower index) gets the pointer"},
      {"top=39", "warning", "Button#2 overlaps Button#1: where they overlap, Button#1 (the lower index) gets the pointer"}}},
    {"ButtonsThatTouchDoNotOverlap", "", kButton + "[Button#1]\nAction=CLOSE\nLeft=110\ntop=10\nWidth=50\nHeight=30\n",
     nullptr, {}},

    // Colours that stop the loading.
    {"ColourNotAColour", "", "[TextInfo]\nBackGroundColor=sky\nFontColor=\n", nullptr,
     {{"BackGroundColor=sky", "error", "\"BackGroundColor=sky\": 'sky' is not a valid integer value"},
      {"FontColor=", "error", "\"FontColor=\": '' is not a valid integer value"}}},
    {"ColourMisspelt", "", "[TextInfo]\nBackGroundColor=clCreme\n", nullptr,
     {{"BackGroundColor=", "error", "'clCreme' is not a valid integer value: did you mean clCream?"}}},

    // Names the reader never looks up.
    {"MisspeltKeys", "Bakground=normal.bmp\nSoundOvr=a.wav\nMyNote=kept by the author\n",
     "[TextInfo]\nFontColour=clRed\n", nullptr,
     {{"Bakground", "warning", "unknown key 'Bakground' in [main]: did you mean 'background'?"},
      {"SoundOvr", "warning", "did you mean 'SoundOver'?"},
      {"FontColour", "warning", "unknown key 'FontColour' in [TextInfo]: did you mean 'FontColor'?"}}},
    {"MisspeltActionLeavesTheButtonUndefined", "", "[Button#0]\nActon=CLOSE\nLeft=10\n", nullptr,
     {{"[Button#0]", "warning", "[Button#0] has no Action"},
      {"Acton", "warning", "unknown key 'Acton' in [Button#0]: did you mean 'Action'?"}}},
    {"SectionsNeverRead", "", "[Button#07]\nAction=CLOSE\n[Button#101]\nAction=CLOSE\n[TextInf]\nLeft=1\n[Extra]\na=b\n",
     nullptr,
     {{"[Button#07]", "warning", "[Button#07] is never read: write [Button#7]"},
      {"[Button#101]", "warning", "[Button#101] is never read: buttons are numbered 0 to 100"},
      {"[TextInf]", "warning", "unknown section [TextInf]: did you mean [TextInfo]?"}}},
    {"RepeatedSectionAndKey", "SizeX=640\nsizex=320\n", "[MAIN]\nSizeY=200\n", nullptr,
     {{"sizex=320", "warning", "sizex is repeated: only the first, at line 5, counts"},
      {"[MAIN]", "warning", "[MAIN] is repeated: the keys of this copy are never read (the first [main] is at line 1)"}}},

    // Window shape.
    {"PolygonOfTwoVertices", "CustomShape=1\n", "[CustomPoints]\nx0=0\ny0=0\nx1=100\ny1=oops\nx2=-999\n", nullptr,
     {{"CustomShape=1", "warning", "CustomShape is set but [CustomPoints] gives 2 vertices"},
      {"y1=oops", "warning", "\"y1=oops\" is not a number: the default 0 is used"}}},
    {"PolygonEndedByAValueThatIsNoNumber", "CustomShape=1\n", "[CustomPoints]\nx0=0\ny0=0\nx1=100\ny1=0\nx2=1OO\ny2=50\n",
     nullptr,
     {{"CustomShape=1", "warning", "gives 2 vertices"},
      {"x2=1OO", "warning", "the default -999 is used, which ends the point list"}}},
    {"PolygonOfThreeVertices", "CustomShape=1\n", "[CustomPoints]\nx0=0\ny0=0\nx1=100\ny1=0\nx2=0\ny2=100\n", nullptr, {}},
    {"MaskNotARegion", "", "", [](const FixtureDisc& d) { d.write("mendrix.MSK", "no region"); },
     {{"", "warning", "not a region data block: the window stays rectangular"}}},
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of CheckCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class CheckCases : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckCases, ReportsExactlyTheFaultsOnTheirLines) {
    const CheckCase& c = GetParam();
    FixtureDisc disc;
    writeDisc(disc, c.mainKeys, c.sections);
    // After writeDisc(), which would otherwise write over the row's changes.
    if (c.arrange) c.arrange(disc);
    // Read back from the disc and not put together from the row, because arrange may have written
    // another INI file and the line numbers must fit that one.
    const std::string ini = test::readFile(disc.ini());

    const CheckRun run = runCheck(disc.dir(), {"mendrix.ini"});

    const auto lines = linesOf(run.output);
    // Has to stop the test on a mismatch, since the loop reads lines and expectations by the same
    // index. It also catches a finding that no row asked for.
    ASSERT_EQ(lines.size(), c.expected.size()) << run.output;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Expected& e = c.expected[i];
        std::string file = "mendrix.ini";
        // The finding about the window mask belongs to the mask file and not to the INI file. It
        // is recognised by its message, and its empty iniText keeps a line number out of the
        // prefix.
        if (e.message.find("region data") != std::string::npos) file = "mendrix.MSK";
        std::string prefix = file;
        if (!e.iniText.empty()) {
            const int line = lineOf(ini, e.iniText);
            // A text that is not in the INI file is a mistake in the row. It is reported as such
            // here and does not turn up as a wrong prefix.
            ASSERT_GT(line, 0) << e.iniText;
            prefix += ":" + std::to_string(line);
        }
        // For a bad SizeX directly after the skins this gives "mendrix.ini:5: warning: ".
        prefix += ": " + e.severity + ": ";
        // The finding must begin with the prefix, so file, line and severity are compared exactly,
        // while the message may stand anywhere behind it.
        EXPECT_EQ(lines[i].rfind(prefix, 0), 0u) << lines[i] << "\nexpected to start with " << prefix;
        EXPECT_NE(lines[i].find(e.message), std::string::npos) << lines[i] << "\nexpected to hold " << e.message;
    }
    const bool errors = std::any_of(c.expected.begin(), c.expected.end(), [](const Expected& e) { return e.severity == "error"; });
    // Warnings alone leave the status at 0; a single error makes it 1.
    EXPECT_EQ(run.status, errors ? 1 : 0);
    // With --strict a warning is enough for status 1, so only a disc without findings still gives
    // 0. The disc is checked a second time, which works because the check leaves it as it was.
    EXPECT_EQ(runCheck(disc.dir(), {"--strict", "mendrix.ini"}).status, c.expected.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Discs, CheckCases, ::testing::ValuesIn(kCases),
                         test::ByName{});

TEST(CheckConfiguration, IsSilentOnTheDemoDisc) {
    // The demo's INI file is named by its full path from an unrelated folder, so its relative
    // names must be resolved from the INI file's place and not from the current directory.
    const CheckRun run = runCheck(fs::current_path(), {std::string(MENDRIX_SOURCE_DIR) + "/demo/mendrix.ini"});
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.status, 0);
}

TEST(CheckConfiguration, NamesTheFileAsTypedAndLeavesTheCurrentDirectory) {
    FixtureDisc disc;
    writeDisc(disc, "SizeY=tall\n", "");
    fs::create_directories(disc.dir() / "elsewhere");
    // Starts one folder below the INI file. The finding must repeat "../mendrix.ini" as it was
    // typed, although the names in that file are resolved from its own folder.
    const CheckRun run = runCheck(disc.dir() / "elsewhere", {"-M", "../mendrix.ini"});
    EXPECT_EQ(run.output, "../mendrix.ini:5: warning: \"SizeY=tall\" is not a number: the default 460 is used\n");
    EXPECT_EQ(run.status, 0);
}

TEST(CheckConfiguration, MissingConfigurationFileIsAnError) {
    FixtureDisc disc;
    // writeDisc() is left out on purpose here: the folder has no menu.ini, and the one finding
    // carries no line number.
    const CheckRun run = runCheck(disc.dir(), {"menu.ini"});
    EXPECT_EQ(run.output.rfind("menu.ini: error: configuration file not found", 0), 0u) << run.output;
    EXPECT_EQ(run.status, 1);
}

TEST(CheckConfiguration, SwitchThatStopsTheLoadingIsAnError) {
    FixtureDisc disc;
    writeDisc(disc, "", "");
    const CheckRun run = runCheck(disc.dir(), {"-Pabc", "mendrix.ini"});
    // The fault is in a switch, so the finding names the program instead of a file and line. The
    // value appears as 'ABC' because switches are put into capitals before they are read.
    EXPECT_EQ(run.output, "mendrix: error: 'ABC' is not a valid integer value\n");
    EXPECT_EQ(run.status, 1);
}

TEST(CheckConfiguration, ASplashNamedOnTheCommandLineMustExist) {
    FixtureDisc disc;
    writeDisc(disc, "", "");
    // In contrast to the default splash.bmp, whose absence is normal, a splash asked for by name
    // is reported when it is missing. It remains a warning, since loading goes on with the bar
    // alone, and so the status is 0.
    const CheckRun run = runCheck(disc.dir(), {"-Sintro.bmp", "mendrix.ini"});
    EXPECT_EQ(run.output,
              "mendrix.ini: warning: splash picture 'INTRO.BMP' not found: the loading screen shows only the "
              "progress bar\n");
    EXPECT_EQ(run.status, 0);
}

TEST(CheckConfiguration, RunsFromTheProgramWithoutADisplay) {
    FixtureDisc disc;
    writeDisc(disc, "SizeX=800px\n", "");
    // All three are emptied, so neither a running desktop nor a Qt platform chosen for the test
    // run can help the program. A check that opened a window would fail here.
    const std::map<std::string, std::string> noDisplay = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}};

    // The findings are expected on standard output and are compared whole, so nothing else may be
    // printed there. The error stream is shown only when the status is wrong.
    const auto odd = test::runProcess({MENDRIX_BINARY, {"--check", "mendrix.ini"}, noDisplay, disc.dir()});
    EXPECT_EQ(odd.exitCode, 0) << odd.err;
    EXPECT_EQ(odd.out, "mendrix.ini:5: warning: \"SizeX=800px\" is not a number: the default 640 is used\n");
    EXPECT_EQ(test::runProcess({MENDRIX_BINARY, {"--check", "--strict", "mendrix.ini"}, noDisplay, disc.dir()}).exitCode, 1);

    const auto demo = test::runProcess(
        {MENDRIX_BINARY, {"--check", std::string(MENDRIX_SOURCE_DIR) + "/demo/mendrix.ini"}, noDisplay, {}});
    EXPECT_EQ(demo.exitCode, 0) << demo.err;
    EXPECT_EQ(demo.out, "");
}

// A folder on the system disk: names written from the disc's root start at
// its mount point, as the menu starts them, unless --disc-root names the folder.
TEST(CheckConfiguration, ARootedNameOnlyTheBurntDiscHoldsIsAWarningUntilTheFolderIsTheRoot) {
    FixtureDisc disc;
    // The button's text and the file differ in letter case as well, so the second run also shows
    // that a rooted name is found in spite of that.
    writeDisc(disc, "", runButton("\\Setup\\Install.sh"));
    touch(disc, "setup/install.sh");
    // The message holds the resolved path, and the temporary folder may be reached through a
    // symbolic link, so the expected text needs the canonical form.
    const std::string folder = fs::canonical(disc.dir()).string();
    // With / as the mount point the name is looked up as /Setup/Install.sh, outside the folder.
    // The file does exist below the folder, which is why this is a warning with advice and not the
    // error for a missing target.
    const CheckRun onSystemDisk = runCheck(disc.dir(), {"mendrix.ini"}, "/");
    EXPECT_EQ(onSystemDisk.output,
              "mendrix.ini:7: warning: RUN target '\\Setup\\Install.sh' starts from the disc's root, here '/', and is "
              "not found there; it works only on a disc whose root is this folder (try it with --disc-root " +
                  folder + ")\n");
    EXPECT_EQ(onSystemDisk.status, 0);
    // Same folder and same mount point: only --disc-root . moves the root to the folder, and with
    // it the finding disappears.
    const CheckRun asTheDisc = runCheck(disc.dir(), {"--disc-root", ".", "mendrix.ini"}, "/");
    EXPECT_EQ(asTheDisc.output, "");
    EXPECT_EQ(asTheDisc.status, 0);
}

}  // namespace
}  // namespace mendrix::test
