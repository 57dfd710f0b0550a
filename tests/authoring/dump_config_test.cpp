// `mendrix --dump-config` as a disc author runs it: the whole program on real
// files, without a display, and what its JSON says the configuration loads to.
#include <sys/stat.h>

#include <QImage>
#include <chrono>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace mendrix::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
// (JSON pointer, expected value); strings may hold {disc} and {drive}; a
// pointer ending in "/length" compares the size of the array it names.
using Expectations = std::vector<std::pair<std::string, Json>>;

// The mount point holding path: the highest folder on the same device.
std::string mountPointOf(const fs::path& path) {
    // The keyword struct is needed because a function named stat exists as well.
    struct stat st {};
    ::stat(path.c_str(), &st);
    // Symbolic links are resolved first, so that the parents visited below are the real ones. A
    // path that does not exist throws here.
    fs::path at = fs::canonical(path);
    while (at.has_parent_path() && at != at.root_path()) {
        struct stat up {};
        // The climb stops at the first parent on another device, and the last folder that matched
        // is the answer. If /tmp is a file system of its own, /tmp/a climbs to /tmp and stops,
        // since / has a different device number. On a single file system it ends at the root.
        if (::stat(at.parent_path().c_str(), &up) != 0 || up.st_dev != st.st_dev) break;
        at = at.parent_path();
    }
    return at.string();
}

std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not expanded again. The searched text must not be empty, because an empty match
    // would be found without end.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Every file below root with its size and modification time.
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> snapshot(const fs::path& root) {
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Folders are recorded with size 0 but keep their time. Adding or removing an entry
        // changes the time of its folder, so even a file that was created and deleted again inside
        // a subfolder can show. The root itself is not part of the result.
        const uintmax_t size = entry.is_regular_file() ? entry.file_size() : 0;
        files[entry.path().string()] = {size, entry.last_write_time()};
    }
    return files;
}

// Runs the program against a disc folder and a user folder that are new for each test. The helpers
// build on one another: run starts the process, dump turns its output into JSON, and expect
// compares that JSON with a list of pointers and values. Tests that need the exit code or the raw
// output call run directly.
class DumpConfig : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* dir : {"home", "config", "cache", "data", "runtime"}) fs::create_directories(user_ / dir);
        // The XDG rules want the runtime folder open to its owner alone, and toolkits may complain
        // otherwise. The call replaces the permissions rather than adding to them.
        fs::permissions(user_ / "runtime", fs::perms::owner_all);
    }

    // No display and a private user folder: the dump must need neither.
    std::map<std::string, std::string> environment() const {
        // The home and XDG entries all point below user_, which lets a test compare that folder
        // before and after a run to catch stray settings or cache files.
        return {{"DISPLAY", ""},
                {"QT_QPA_PLATFORM", ""},
                {"WAYLAND_DISPLAY", ""},
                {"HOME", (user_ / "home").string()},
                {"XDG_CONFIG_HOME", (user_ / "config").string()},
                {"XDG_CACHE_HOME", (user_ / "cache").string()},
                {"XDG_DATA_HOME", (user_ / "data").string()},
                {"XDG_RUNTIME_DIR", (user_ / "runtime").string()},
                // The sound setting at its default: sounds on.
                {"GSETTINGS_BACKEND", "memory"}};
    }

    // The mode becomes the first argument and the caller's arguments follow in their order.
    // Entries of extraEnv are applied last and win over the defaults of the same name.
    ProcessResult run(std::vector<std::string> args, const fs::path& workDir,
                      const std::string& mode = "--dump-config",
                      const std::map<std::string, std::string>& extraEnv = {}) const {
        args.insert(args.begin(), mode);
        auto env = environment();
        for (const auto& [name, value] : extraEnv) env[name] = value;
        return runProcess({MENDRIX_BINARY, args, env, workDir}, 30s);
    }

    Json dump(const std::vector<std::string>& args, const fs::path& workDir) const {
        const ProcessResult r = run(args, workDir);
        // A failed run is recorded without leaving the function, since the fatal ASSERT macros
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(r.succeeded()) << "exit " << r.exitCode << " signal " << r.signal << "\n" << r.err;
        // With exceptions switched off, bad output yields a discarded value instead of a throw.
        // expect tests for that before it reads anything.
        return Json::parse(r.out, nullptr, false);
    }

    void expect(const Json& json, const Expectations& expectations, const std::string& label) const {
        // This leaves expect only; the calling test goes on with its next case.
        ASSERT_FALSE(json.is_discarded()) << label << ": output is no JSON";
        // {drive} stands for the drive that the program itself reported. Such expectations
        // therefore check that the drive is put in front of a path, not which drive it is; the
        // tests that expect a fixed /DiscDrive cover that.
        const std::string drive = json.value("DiscDrive", "");
        for (const auto& [pointer, wanted] : expectations) {
            Json expected = wanted;
            // Placeholders are expanded in plain string values. Strings inside an expected array
            // would be compared as written.
            if (expected.is_string())
                expected = replaceAll(replaceAll(expected.get<std::string>(), "{disc}", disc_.path().string()),
                                      "{drive}", drive);
            const bool length = pointer.ends_with("/length");
            // The suffix has seven characters, so /ButtonTable/length becomes /ButtonTable.
            const Json::json_pointer at(length ? pointer.substr(0, pointer.size() - 7) : pointer);
            // Looking first avoids the exception that at() throws for a missing entry. A key
            // holding null counts as present, so an expected nullptr demands that the key is
            // printed with the value null.
            if (!json.contains(at)) {
                ADD_FAILURE() << label << ": no " << pointer << " in\n" << json.dump(2);
                continue;
            }
            // Numbers compare by value, whether JSON stored them as signed or unsigned.
            if (length) EXPECT_EQ(json.at(at).size(), expected.get<size_t>()) << label << ": " << pointer;
            else EXPECT_EQ(json.at(at), expected) << label << ": " << pointer;
        }
    }

    // Kept apart from user_, so that a test can tell changes on the disc from changes in the
    // user's folders.
    TempDir disc_{"mendrix-dump-disc"};
    TempDir user_{"mendrix-dump-user"};
};

TEST_F(DumpConfig, CommandLineSwitches) {
    writeFile(disc_ / "menu.ini", "[main]\nProgram=Switches\n");
    // Needed for the last case: without a configuration argument the program looks for mendrix.ini
    // beside its own binary, not in the working folder.
    const std::string binaryDir = fs::path(MENDRIX_BINARY).parent_path().string();
    // The arguments follow --dump-config; an entry of the JSON that is not listed in expected is
    // not compared.
    struct Case {
        std::vector<std::string> args;
        Expectations expected;
    };
    // Bar colours come out with their byte pairs reversed: AbCdEf becomes EFCDAB, and a value of
    // five digits gives an empty string. A delay may be negative or hexadecimal, $1f being 31, and
    // a later bare -P keeps the 500 set before it. Values are raised to upper case, which is why
    // the error quotes 'ABC'. Unknown switches and a lone dash change nothing, the last argument
    // that is no switch names the configuration, and /X is taken as a path.
    const std::vector<Case> cases = {
        {{"menu.ini"},
         {{"/CommandLineOptions/ConfigArgument", "menu.ini"},
          {"/CommandLineOptions/SplashName", "splash.bmp"},
          {"/CommandLineOptions/SplashHold", false},
          {"/CommandLineOptions/NoSplash", false},
          {"/ConfigPath", "{disc}/menu.ini"},
          {"/ConfigDir", "{disc}/"},
          {"/SoundsEnabled", true},
          {"/MenuSettings/Program", "Switches"},
          {"/LoadError", nullptr}}},
        {{"-lff0000", "menu.ini"}, {{"/CommandLineOptions/BarFromHex", "0000FF"}}},
        {{"-L12345", "menu.ini"}, {{"/CommandLineOptions/BarFromHex", ""}}},
        {{"-rAbCdEf", "-t00ff00", "menu.ini"},
         {{"/CommandLineOptions/BarToHex", "EFCDAB"}, {"/CommandLineOptions/BarTextHex", "00FF00"}}},
        {{"-P", "menu.ini"}, {{"/CommandLineOptions/SplashHold", true}, {"/CommandLineOptions/SplashDelay", 0}}},
        {{"-P500", "-P", "menu.ini"}, {{"/CommandLineOptions/SplashDelay", 500}}},
        {{"-P-5", "menu.ini"}, {{"/CommandLineOptions/SplashDelay", -5}}},
        {{"-p$1f", "menu.ini"}, {{"/CommandLineOptions/SplashDelay", 31}}},
        {{"-P 7", "menu.ini"}, {{"/CommandLineOptions/SplashDelay", 7}}},
        {{"-Ssplash2.bmp", "menu.ini"}, {{"/CommandLineOptions/SplashName", "SPLASH2.BMP"}}},
        {{"-Mfoo", "menu.ini"}, {{"/SoundsEnabled", false}}},
        {{"-x", "-N", "menu.ini"},
         {{"/CommandLineOptions/NoSplash", true}, {"/CommandLineOptions/NoProgressBar", true}}},
        {{"-Q", "-", "menu.ini"},
         {{"/CommandLineOptions/NoSplash", false}, {"/SoundsEnabled", true}, {"/ConfigPath", "{disc}/menu.ini"}}},
        // The error ends the loading at once: the settings after it stay unread.
        {{"menu.ini", "-Pabc"},
         {{"/LoadError", "'ABC' is not a valid integer value."},
          {"/CommandLineOptions/SplashHold", true},
          {"/CommandLineOptions/ConfigArgument", "menu.ini"},
          {"/ConfigPath", ""},
          {"/ButtonCount", 0}}},
        {{"other.ini", "menu.ini"},
         {{"/CommandLineOptions/ConfigArgument", "menu.ini"}, {"/ConfigPath", "{disc}/menu.ini"}}},
        {{"/X"}, {{"/CommandLineOptions/ConfigArgument", "/X"}, {"/ConfigPath", "/X"}, {"/ConfigDir", "/"}}},
        {{"./sub/../menu.ini"}, {{"/ConfigPath", "{disc}/menu.ini"}, {"/ConfigDir", "{disc}/"}}},
        {{}, {{"/ConfigPath", binaryDir + "/mendrix.ini"}, {"/ConfigDir", binaryDir + "/"}}},
    };
    for (const Case& c : cases) {
        std::string label = "mendrix --dump-config";
        // The label repeats the command line, so a failure names the case that caused it.
        for (const auto& a : c.args) label += " " + a;
        expect(dump(c.args, disc_.path()), c.expected, label);
    }
}

// The name is resolved against the working folder, and the mask path is the configuration path
// with its extension replaced, Start.ini giving Start.MSK. Without --disc-root the disc drive is
// the mount point of the folder, which mountPointOf works out independently.
TEST_F(DumpConfig, ARelativeConfigurationIsFoundFromTheStartingFolder) {
    writeFile(disc_ / "menu/Start.ini", "[main]\nProgram=Deep\n");
    expect(dump({"menu/Start.ini"}, disc_.path()),
           {{"/ConfigPath", "{disc}/menu/Start.ini"},
            {"/ConfigDir", "{disc}/menu/"},
            {"/DiscDrive", mountPointOf(disc_.path())},
            {"/RunningFromCD", false},
            {"/MenuSettings/Program", "Deep"},
            {"/MaskFile", "{disc}/menu/Start.MSK"}},
           "menu/Start.ini");
}

// A path that starts with a backslash gets the disc root put in front, and its own backslashes
// stay: \Setup\Install.sh becomes {disc}/menu\Setup\Install.sh. A single backslash is left alone.
// The relative root menu is itself resolved against the working folder.
TEST_F(DumpConfig, ADiscRootIsTheDiscDriveOfTheDriveRule) {
    writeFile(disc_ / "menu/mendrix.ini", "[Button#0]\nAction=RUN\nParams=\\Setup\\Install.sh\nShellRunPath=\\\n");
    expect(dump({"--disc-root", "menu", "menu/mendrix.ini"}, disc_.path()),
           {{"/DiscDrive", "{disc}/menu"},
            {"/RunningFromCD", false},
            {"/ButtonTable/0/Params", "{disc}/menu\\Setup\\Install.sh"},
            {"/ButtonTable/0/ShellRunPath", "\\"}},
           "--disc-root menu");
}

TEST_F(DumpConfig, TheFileNamesOfMainAsWrittenAndAsFound) {
    // The configuration spells this skins\normal.bmp. Finding it takes both a change of separator
    // and a search that ignores case, and the result must show the spelling on disk.
    writeFile(disc_ / "Skins/Normal.BMP", "BM");
    writeFile(disc_ / "menu.ico", "");
    // over.bmp and start.wav are never created, so they keep their written names but resolve to
    // null. Keys left out of the file, such as SoundOver, appear with an empty written name.
    writeFile(disc_ / "mendrix.ini",
              "[main]\nbackground=skins\\normal.bmp\nbackover=over.bmp\nIconFile=menu.ico\nOnLoadSound=start.wav\n");
    const Json json = dump({"mendrix.ini"}, disc_.path());
    expect(json,
           {{"/MainFiles/background/Written", "skins\\normal.bmp"},
            {"/MainFiles/background/Resolved", "{disc}/Skins/Normal.BMP"},
            {"/MainFiles/backover/Written", "over.bmp"},
            {"/MainFiles/backover/Resolved", nullptr},
            {"/MainFiles/backclick/Written", ""},
            {"/MainFiles/backclick/Resolved", nullptr},
            {"/MainFiles/IconFile/Resolved", "{disc}/menu.ico"},
            {"/MainFiles/OnLoadSound/Written", "start.wav"},
            {"/MainFiles/OnLoadSound/Resolved", nullptr},
            {"/MainFiles/SoundOver/Written", ""}},
           "main files");
}

// ButtonCount is the highest accepted button number plus one, so a lone [Button#7] gives 8 while
// the table has one entry. It never drops below 1 in a load that completes, even without buttons.
// [Button#101] is ignored, and a section without Action is left out of the table.
TEST_F(DumpConfig, ConfigurationFiles) {
    // Loaded as LoadInfo, this must come out as "one\rtwo\r": each line ends in a lone carriage
    // return.
    writeFile(disc_ / "info.txt", "one\r\ntwo\r\n");
    // An empty file still gives one "\r", whereas a missing file gives an empty text.
    writeFile(disc_ / "empty.txt", "");
    // Because this file exists, SoundClick keeps its name; SoundOver names missing.wav and is
    // emptied.
    writeFile(disc_ / "click.wav", "RIFF");
    // A visible panel reports this name as its DefaultFile. With Left=-1 the panel is hidden and
    // the key is not read, although the file is there.
    writeFile(disc_ / "about.txt", "About the disc\n");
    {
        QImage image(8, 8, QImage::Format_RGB888);
        image.fill(Qt::red);
        // The explicit format wins over the extension, so the contents are JPEG under a .bmp name,
        // and the load must reject them.
        ASSERT_TRUE(image.save(QString::fromStdString((disc_ / "skin.bmp").string()), "JPEG"));
    }
    struct Case {
        std::string label;
        // An empty text means that no menu.ini is written at all, which is how the defaults are
        // tested.
        std::string ini;
        Expectations expected;
    };
    // Numbers accept 0x and $ prefixes, 0x320 being 800, but 800px is rejected as a whole and
    // SizeY falls back to 460. For switches a nonzero number such as 2 or -1 is true, while the
    // word yes is not a number and gives false. An Action is cut to 16 characters, so
    // abcdefghijklmnoprun loses its final run and the ShellRun keys stay unread. In the custom
    // shape the gap at x4 yields a fifth point of (-999, 0).
    const std::vector<Case> cases = {
        {"no configuration file", "",
         {{"/MenuSettings/Program", "-=Qel=- CD Mendrix"},
          {"/MenuSettings/Company", ""},
          {"/MenuSettings/SizeX", 640},
          {"/MenuSettings/SizeY", 460},
          {"/MenuSettings/ScrollStartSpeed", 1},
          {"/ButtonCount", 1},
          {"/ButtonTable", Json::array()},
          {"/TextInfo/BackGroundColor", 0x80000005u},
          {"/TextInfo/FontColor", 0x80000008u},
          {"/TextInfo/Visible", false},
          {"/CustomShape", false},
          {"/ShapePointCount", 0},
          {"/MaskFile", "{disc}/menu.MSK"},
          {"/LoadError", nullptr}}},
        {"[main] keys in another case, hex and bad numbers, quotes and blanks",
         "[MAIN]\nSIZEX=0x320\nSizeY=800px\nprogram = \"Acme Menu\"\nCompany=  Acme  \nHideBorder=2\n"
         "SimpleEsc=yes\nHandCursor=-1\nDisableSelText=0\nSoundOver=missing.wav\nSoundClick=click.wav\n"
         "DefUnAssExtProg=viewer.exe\nDefUnAssExtParam=-q\nDefNotFoundProg=\\missing.htm\n"
         "ScrollStart=7\nScrollEnd=$2\nScrollEndSpeed=-3\n",
         {{"/MenuSettings/SizeX", 800},
          {"/MenuSettings/SizeY", 460},
          {"/MenuSettings/Program", "Acme Menu"},
          {"/MenuSettings/Company", "Acme"},
          {"/MenuSettings/HideBorder", true},
          {"/MenuSettings/SimpleEsc", false},
          {"/MenuSettings/HandCursor", true},
          {"/MenuSettings/DisableSelText", false},
          {"/MenuSettings/SoundOver", ""},
          {"/MenuSettings/SoundClick", "click.wav"},
          {"/MenuSettings/DefUnAssExtProg", "viewer.exe"},
          {"/MenuSettings/DefUnAssExtParam", "-q"},
          {"/MenuSettings/DefNotFoundProg", "\\missing.htm"},
          {"/MenuSettings/ScrollStart", 7},
          {"/MenuSettings/ScrollEnd", 2},
          {"/MenuSettings/ScrollEndSpeed", -3}}},
        {"only [Button#7]", "[Button#7]\nAction=close\nName=Quit\nLeft=10\ntop=20\nWidth=30\nHeight=40\n",
         {{"/ButtonCount", 8},
          {"/ButtonTable/0/Index", 7},
          {"/ButtonTable/0/Defined", true},
          {"/ButtonTable/0/Action", "CLOSE"},
          {"/ButtonTable/0/Name", "Quit"},
          {"/ButtonTable/0/Left", 10},
          {"/ButtonTable/0/Top", 20},
          {"/ButtonTable/0/Width", 30},
          {"/ButtonTable/0/Height", 40},
          {"/ButtonTable/length", 1}}},
        {"a section without Action, and [Button#101]",
         "[Button#3]\nName=No action\nLeft=5\n[Button#101]\nAction=CLOSE\n",
         {{"/ButtonCount", 1}, {"/ButtonTable", Json::array()}}},
        {"RUN keys, the 16-character Action and the drive rule",
         "[Button#0]\nAction=run\nParams=\\setup\\install.exe\nShellRunAction=open\nShellRunParams=-q \"a b\"\n"
         "ShellRunPath=\\setup\nUnAssExt=view.exe\nOnNotFound=https://example.org/\nSoundOver=o.wav\n"
         "[Button#1]\nAction=abcdefghijklmnoprun\nParams=\\\nShellRunAction=open\n"
         "[Button#2]\nAction=WINEXEC\nParams=readme.txt\nShellRunAction=open\nShellRunPath=\\x\n",
         {{"/ButtonCount", 3},
          {"/ButtonTable/0/Action", "RUN"},
          {"/ButtonTable/0/Params", "{drive}\\setup\\install.exe"},
          {"/ButtonTable/0/ShellRunAction", "open"},
          {"/ButtonTable/0/ShellRunParams", "-q \"a b\""},
          {"/ButtonTable/0/ShellRunPath", "{drive}\\setup"},
          {"/ButtonTable/0/UnAssExt", "view.exe"},
          {"/ButtonTable/0/OnNotFound", "https://example.org/"},
          {"/ButtonTable/0/SoundOver", "o.wav"},
          {"/ButtonTable/1/Action", "ABCDEFGHIJKLMNOP"},
          {"/ButtonTable/1/Params", "\\"},
          {"/ButtonTable/1/ShellRunAction", ""},
          {"/ButtonTable/2/Params", "readme.txt"},
          {"/ButtonTable/2/ShellRunAction", ""},
          {"/ButtonTable/2/ShellRunPath", ""}}},
        {"LoadInfo files", "[Button#0]\nAction=X\nLoadInfo=info.txt\n[Button#1]\nAction=X\nLoadInfo=empty.txt\n"
                           "[Button#2]\nAction=X\nLoadInfo=gone.txt\n",
         {{"/ButtonTable/0/InfoText", "one\rtwo\r"},
          {"/ButtonTable/1/InfoText", "\r"},
          {"/ButtonTable/2/InfoText", ""}}},
        {"custom shape from [CustomPoints]",
         "[main]\nCustomShape=1\n[CustomPoints]\nx0=0\ny0=0\nx1=100\ny1=0\nx2=100\ny2=50\nx3=0\ny3=50\nx5=9\n",
         {{"/CustomShape", true},
          {"/ShapePointCount", 5},
          {"/ShapePoints", Json::array({{0, 0}, {100, 0}, {100, 50}, {0, 50}, {-999, 0}})}}},
        {"points without CustomShape", "[CustomPoints]\nx0=1\ny0=2\n", {{"/CustomShape", false}, {"/ShapePointCount", 0}}},
        {"text panel colours by name and by number",
         "[TextInfo]\nLeft=0\ntop=5\nWidth=200\nHeight=100\nBackGroundColor=clSkyBlue\nFontColor=$00FF00\n"
         "DefaultFile=about.txt\n",
         {{"/TextInfo/Left", 0},
          {"/TextInfo/Top", 5},
          {"/TextInfo/Width", 200},
          {"/TextInfo/Height", 100},
          {"/TextInfo/BackGroundColor", 0xF0CAA6},
          {"/TextInfo/FontColor", 0x00FF00},
          {"/TextInfo/DefaultFile", "about.txt"},
          {"/TextInfo/Visible", true},
          {"/LoadError", nullptr}}},
        {"hidden panel does not read DefaultFile", "[TextInfo]\nLeft=-1\ntop=5\nDefaultFile=about.txt\n",
         {{"/TextInfo/Visible", false}, {"/TextInfo/DefaultFile", ""}}},
        // The stages after the panel (mask, custom shape) do not run.
        {"a colour that is no colour",
         "[main]\nCustomShape=1\n[Button#2]\nAction=CLOSE\n[TextInfo]\nBackGroundColor=sky\n[CustomPoints]\nx0=1\n",
         {{"/LoadError", "'sky' is not a valid integer value."},
          {"/ButtonCount", 3},
          {"/MaskFile", ""},
          {"/CustomShape", false},
          {"/ShapePointCount", 0}}},
        {"an empty colour", "[TextInfo]\nFontColor=\n", {{"/LoadError", "'' is not a valid integer value."}}},
        {"a JPEG named .bmp", "[main]\nbackground=skin.bmp\n[Button#0]\nAction=CLOSE\n",
         {{"/LoadError", "Bitmap image is not valid."}, {"/ButtonCount", 0}}},
    };
    for (const Case& c : cases) {
        // Clears the file of the previous case, which would otherwise reach a case that writes
        // none. Removing a file that does not exist is no error.
        fs::remove(disc_ / "menu.ini");
        if (!c.ini.empty()) writeFile(disc_ / "menu.ini", c.ini);
        expect(dump({"menu.ini"}, disc_.path()), c.expected, c.label);
    }
}

// A bad colour makes the load fail, yet the dump still succeeds: the error belongs in the JSON and
// the exit code stays 0. The configuration also names a sound, an info text and a skin, so the run
// has files to deal with.
TEST_F(DumpConfig, WritesNothingAndExitsZeroAfterALoadError) {
    writeFile(disc_ / "menu.ini",
              "[main]\nbackground=normal.bmp\nOnLoadSound=start.wav\n[Button#0]\nAction=RUN\nLoadInfo=info.txt\n"
              "[TextInfo]\nLeft=0\ntop=0\nDefaultFile=info.txt\nBackGroundColor=sky\n");
    writeFile(disc_ / "info.txt", "text\n");
    writeFile(disc_ / "start.wav", "RIFF");
    // Both snapshots are taken after the setup files exist, so a difference can only arise during
    // or after the run.
    const auto discBefore = snapshot(disc_.path());
    const auto userBefore = snapshot(user_.path());

    const ProcessResult r = run({"menu.ini"}, disc_.path());

    EXPECT_EQ(r.exitCode, 0) << r.err;
    const Json json = Json::parse(r.out, nullptr, false);
    // Stops here because a discarded value has no members to index.
    ASSERT_FALSE(json.is_discarded()) << r.out;
    EXPECT_EQ(json["LoadError"], "'sky' is not a valid integer value.");
    EXPECT_EQ(snapshot(disc_.path()), discBefore);
    EXPECT_EQ(snapshot(user_.path()), userBefore);
}

// Neither mode starts a window system: a toolkit platform that cannot load
// changes nothing they print.
TEST_F(DumpConfig, DumpAndCheckNeedNoToolkit) {
    // The skin and the program it names do not exist, and the icon is no icon file.
    writeFile(disc_ / "menu.ini",
              "[main]\nProgram=Headless\nbackground=missing.bmp\nIconFile=menu.ini\n[Button#0]\nLeft=1\nTop=1\n"
              "Width=10\nHeight=10\nAction=RUN\nParams=nothing.exe\n[TextInfo]\nLeft=0\ntop=0\n");
    // The JSON dump and the check go through the same comparison of two runs, and mode appears in
    // the messages to tell them apart.
    for (const char* mode : {"--dump-config", "--check"}) {
        const ProcessResult plain = run({"menu.ini"}, disc_.path(), mode);
        // The extra entry replaces the empty QT_QPA_PLATFORM from environment() with a platform
        // name that Qt cannot load.
        const ProcessResult broken = run({"menu.ini"}, disc_.path(), mode, {{"QT_QPA_PLATFORM", "nonexistent"}});
        // Without this, two runs that both printed nothing would pass as equal.
        EXPECT_FALSE(plain.out.empty()) << mode;
        // Compared with the plain run rather than with 0, so the test does not depend on which
        // code a mode returns for this configuration.
        EXPECT_EQ(broken.exitCode, plain.exitCode) << mode << "\n" << broken.err;
        EXPECT_EQ(broken.out, plain.out) << mode;
    }
}

}  // namespace
}  // namespace mendrix::test
