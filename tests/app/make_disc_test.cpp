// scripts/make-disc: the disc image, its volume name, its autostart file and
// the Windows autorun file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace mendrix::test {
namespace {

namespace fs = std::filesystem;

// Ends in a slash, so script names are appended directly.
const std::string kScripts = std::string(MENDRIX_SOURCE_DIR) + "/scripts/";

struct Outcome {
    // The exit code, or -1 when the command could not be started or was ended by a signal.
    int status;
    std::string output;
};

// Runs the command through the shell and waits for it. The appended 2>&1 puts error messages into
// the output as well, but in a line joined with && it binds only to the last command.
Outcome run(const std::string& command) {
    Outcome outcome{-1, {}};
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) outcome.output.append(buffer, n);
    const int status = ::pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// Single quotes keep blanks and $ in a path from the shell. The path itself must not hold a single
// quote.
std::string shellQuoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The shebang line and the owner's execute right let the script be started by name, as a real
// program would be.
void writeProgram(const fs::path& path, const std::string& script) {
    writeFile(path, "#!/bin/sh\n" + script);
    fs::permissions(path, fs::perms::owner_all);
}

// Whether one of the supplementary volume descriptors carries Joliet's escape sequence.
bool hasJoliet(const std::string& bytes) {
    // ISO 9660 volume descriptors start at sector 16, or byte 32768, and take one sector of 2048
    // bytes each. The loop ends at the terminator, type 255, or at a sector without the CD001
    // mark, and the size test keeps short input from being read past its end.
    for (size_t at = 16 * 2048; at + 2048 <= bytes.size(); at += 2048) {
        if (bytes.compare(at + 1, 5, "CD001") != 0 || uint8_t(bytes[at]) == 255) break;
        // Type 2 is a supplementary descriptor, with its escape sequences at offset 88. Only the
        // two bytes shared by the Joliet levels are compared, so it does not matter which level
        // was written.
        if (bytes[at] == 2 && bytes.compare(at + 88, 2, "%/") == 0) return true;
    }
    return false;
}

TEST(IsoVolumeName, FollowsTheNamingRulesOfTheFormat) {
    const struct {
        const char* name;
        const char* volume;
    } cases[] = {
        {"Demo Disc", "DEMO_DISC"},
        {"  Grüße – Menü! ", "GRUSSE_MENU"},
        {"My-Disc_2.0", "MY_DISC_2_0"},
        {"a very long program name that goes on and on", "A_VERY_LONG_PROGRAM_NAME_THAT_GO"},
        {"thirty-one characters long abc !", "THIRTY_ONE_CHARACTERS_LONG_ABC"},
        {"", "MENDRIX"},
        {"日本", "MENDRIX"},
    };
    // The cases show letters upper-cased, accents folded (ü to U, ß to SS), and runs of other
    // characters turned into one underscore with none left at the ends. The long name is cut to 32
    // characters, and a name that leaves nothing becomes MENDRIX. The names are put between single
    // quotes for the shell, so none may contain one.
    for (const auto& c : cases) {
        const Outcome made = run(kScripts + "iso-volume-name '" + c.name + "'");
        EXPECT_EQ(made.status, 0) << c.name;
        EXPECT_EQ(made.output, std::string(c.volume) + "\n") << c.name;
    }
}

class MakeDisc : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so a machine without these tools
        // reports skipped tests and not failures.
        for (const char* tool : {"xorriso", "jq", "patchelf"})
            if (run(std::string("command -v ") + tool).status != 0) GTEST_SKIP() << tool << " is not installed";
        // Program gives the volume name when no -V is passed, here FIXTURE_MENU, and IconFile
        // gives the icon line of autorun.inf.
        writeFile(dir / "disc/mendrix.ini", "[main]\nProgram=Fixture Menu\nIconFile=disc.ico\n");
        writeFile(dir / "disc/disc.ico", "icon");
        writeFile(dir / "disc/info/readme.txt", "hello\n");
    }
    // The options go to the shell as they are, so the caller quotes any value in them that needs
    // it. Folder and image are quoted here.
    Outcome makeDisc(const std::string& options, const fs::path& folder) {
        return run(shellQuoted(kScripts + "make-disc") + " -p " + shellQuoted(MENDRIX_BINARY) + " " + options + " " + shellQuoted(folder) +
                   " " + shellQuoted(image));
    }
    Outcome inImage(const std::string& commands) { return run("xorriso -indev " + shellQuoted(image) + " " + commands); }

    TempDir dir;
    // Lies outside dir/disc, so the image never becomes part of the folder it is made from. It is
    // initialised from dir and must stay declared after it.
    fs::path image = dir / "out/disc.iso";
};

TEST_F(MakeDisc, ImageHoldsTheFolderTheProgramAndItsLibrariesNamedAfterTheMenu) {
    const Outcome made = makeDisc("", dir / "disc");
    ASSERT_EQ(made.status, 0) << made.output;

    const Outcome listing = inImage("-lsl / /info");
    ASSERT_EQ(listing.status, 0) << listing.output;
    // Returns the first ten characters of the line that holds the entry: the file type and nine
    // permission letters. On the first line rfind gives npos, and npos + 1 wraps to 0, which is
    // the start of that line.
    const auto modeOf = [](const std::string& lines, const std::string& entry) {
        const size_t at = lines.find(entry);
        if (at == std::string::npos) return std::string("missing");
        return lines.substr(lines.rfind('\n', at) + 1, 10);
    };
    EXPECT_EQ(modeOf(listing.output, "'autorun.sh'"), "-r-xr-xr-x") << listing.output;
    for (const char* entry : {"'mendrix.ini'", "'readme.txt'", "'mendrix-linux.tar.gz'"})
        EXPECT_NE(listing.output.find(entry), std::string::npos) << entry << "\n" << listing.output;
    // Without -w there is no autorun.inf, and the Linux program and its libraries are only inside
    // the archive. The quotes around 'mendrix' matter, as the bare word also occurs in
    // mendrix.ini.
    for (const char* absent : {"autorun.inf", "'mendrix'", "mendrix-libs"})
        EXPECT_EQ(listing.output.find(absent), std::string::npos) << absent << "\n" << listing.output;

    // xorriso refuses to copy files out of an image to the disk until -osirrox is switched on.
    ASSERT_EQ(inImage("-osirrox on -extract /mendrix-linux.tar.gz " + shellQuoted(dir / "linux.tar.gz")).status, 0);
    const Outcome packed = run("tar -tvzf " + shellQuoted(dir / "linux.tar.gz"));
    ASSERT_EQ(packed.status, 0) << packed.output;
    // The blank before and the newline after the name keep mendrix-libs entries from matching.
    EXPECT_EQ(modeOf(packed.output, " mendrix\n"), "-rwxr-xr-x") << packed.output;
    for (const char* entry : {" qt.conf\n", " mendrix-libs/libQt6Gui.so.6\n", " mendrix-libs/libjpeg.so.62\n"})
        EXPECT_NE(packed.output.find(entry), std::string::npos) << entry << "\n" << packed.output;

    EXPECT_NE(inImage("-pvd_info").output.find("Volume Id    : FIXTURE_MENU\n"), std::string::npos);
    EXPECT_TRUE(hasJoliet(readFile(image)));
    // The added files must appear in the image only; the author's folder stays as it was.
    for (const char* added : {"autorun.sh", "mendrix-linux.tar.gz", "mendrix", "qt.conf", "mendrix-libs"})
        EXPECT_FALSE(fs::exists(dir / "disc" / added)) << added;
}

TEST_F(MakeDisc, TheWindowsProgramComesWithAnAutorunFileNamingItTheIconAndTheLabel) {
    writeFile(dir / "win/mendrix.exe", "MZ");
    const Outcome made = makeDisc("-V MY_LABEL -w " + shellQuoted(dir / "win/mendrix.exe"), dir / "disc");
    ASSERT_EQ(made.status, 0) << made.output;
    ASSERT_EQ(inImage("-osirrox on -extract / " + shellQuoted(dir / "medium")).status, 0);
    EXPECT_EQ(readFile(dir / "medium/mendrix.exe"), "MZ");
    // The lines end in CR LF, as Windows text files do. The label is the one from -V and takes the
    // place of the name derived from Program.
    EXPECT_EQ(readFile(dir / "medium/autorun.inf"), "[autorun]\r\nopen=mendrix.exe\r\nicon=disc.ico\r\nlabel=MY_LABEL\r\n");
    EXPECT_NE(inImage("-pvd_info").output.find("Volume Id    : MY_LABEL\n"), std::string::npos);
}

TEST_F(MakeDisc, RefusesAFolderWithoutConfigurationFileAndALabelOutsideTheRules) {
    fs::create_directories(dir / "empty");
    const Outcome empty = makeDisc("", dir / "empty");
    EXPECT_NE(empty.status, 0);
    EXPECT_NE(empty.output.find("mendrix.ini"), std::string::npos) << empty.output;
    // The inner quotes make the shell pass one argument. Both its blank and its small letters
    // break the naming rules.
    const Outcome label = makeDisc("-V 'my disc'", dir / "disc");
    EXPECT_NE(label.status, 0);
    EXPECT_NE(label.output.find("label"), std::string::npos) << label.output;
    // Checked after both refusals, so neither may leave an image behind.
    EXPECT_FALSE(fs::exists(image));
}

// The autostart file on a medium whose program is a stand-in that notes where
// it ran, from where, and with what.
class Autostart : public ::testing::Test {
protected:
    // The order matters: discProgram() packs the whole packed folder into the medium, so the
    // medium, qt.conf and the library must exist before it is called.
    void SetUp() override {
        fs::create_directories(medium);
        fs::copy_file(kScripts + "disc-autorun.sh", medium / "autorun.sh");
        writeFile(medium / "mendrix.ini", "[main]\n");
        writeFile(packed / "qt.conf", "");
        writeFile(packed / "mendrix-libs/libfixture.so", "");
        discProgram("exit 0");
        fs::create_directories(runtime);
    }
    // The medium's packed program; versionCheck runs for --version.
    void discProgram(const std::string& versionCheck) {
        // When started with --version the script runs versionCheck, so "exit 127" ends it with
        // that status before anything is recorded. Otherwise it writes one line: its own folder,
        // the current directory, its arguments and the names beside it.
        writeProgram(packed / "mendrix", "[ \"$1\" = --version ] && { " + versionCheck +
                                             "; }\necho \"disc $(dirname \"$0\") in $(pwd) with $* $(ls \"$(dirname \"$0\")\" | tr '\\n' ' ')\" > " +
                                             shellQuoted(dir / "record") + "\n");
        // The autostart file gets the program from this archive, so every change to the script
        // needs a new one.
        ASSERT_EQ(run("tar -C " + shellQuoted(packed) + " -czf " + shellQuoted(medium / "mendrix-linux.tar.gz") + " .").status, 0);
    }
    // env -i clears the caller's environment. Programs that a test puts in dir/path are found
    // before the system's. The extra settings follow XDG_RUNTIME_DIR, so a second value for that
    // name replaces the first.
    Outcome start(const std::string& environment = "") {
        return run("cd " + shellQuoted(medium) + " && env -i PATH=" + shellQuoted(dir / "path") + ":/usr/bin:/bin XDG_RUNTIME_DIR=" +
                   shellQuoted(runtime) + " " + environment + " /bin/sh " + shellQuoted(medium / "autorun.sh"));
    }
    std::string record() const { return readFile(dir / "record"); }

    TempDir dir;
    fs::path medium = dir / "medium";
    fs::path packed = dir / "packed";
    fs::path runtime = dir / "runtime";
};

TEST_F(Autostart, RunsACopyOfTheProgramOutsideTheMediumWithTheMediumsConfiguration) {
    ASSERT_EQ(start().status, 0);
    const std::string ran = record();
    // Only the start of the copy's folder name is compared, since what follows "mendrix." is not
    // fixed.
    ASSERT_EQ(ran.rfind("disc " + (runtime / "mendrix.").string(), 0), 0) << ran;
    // The program runs from / and not from the medium, so its working directory does not keep the
    // disc in use. The blank before the newline is the last line end of ls, turned into a blank by
    // tr.
    EXPECT_NE(ran.find(" in / with " + (medium / "mendrix.ini").string() + " mendrix mendrix-libs qt.conf \n"), std::string::npos) << ran;
    EXPECT_TRUE(fs::is_empty(runtime)) << "the copy stays behind";

    fs::create_directories(dir / "tmp");
    // An empty and a missing runtime folder are both passed over, and the copy goes below TMPDIR
    // instead.
    for (const char* runtimeDir : {"XDG_RUNTIME_DIR=", "XDG_RUNTIME_DIR=/nonexistent"}) {
        ASSERT_EQ(start(std::string(runtimeDir) + " TMPDIR=" + shellQuoted(dir / "tmp")).status, 0);
        EXPECT_EQ(record().rfind("disc " + (dir / "tmp/mendrix.").string(), 0), 0) << runtimeDir << ": " << record();
        EXPECT_TRUE(fs::is_empty(dir / "tmp"));
    }
}

TEST_F(Autostart, TheInstalledProgramStandsInWhenTheMediumsCannotStart) {
    writeProgram(dir / "path/mendrix", "echo \"installed in $(pwd) with $*\" > " + shellQuoted(dir / "record") + "\n");
    // These are the shell's codes for a command that is not found and for one that cannot be
    // executed.
    for (const char* failure : {"exit 127", "exit 126"}) {
        discProgram(failure);
        ASSERT_EQ(start().status, 0) << failure;
        EXPECT_EQ(record(), "installed in / with " + (medium / "mendrix.ini").string() + "\n") << failure;
        EXPECT_TRUE(fs::is_empty(runtime)) << failure;
    }
    // A scratched disc: the packed program does not unpack.
    discProgram("exit 0");
    // Has to follow discProgram(), which would write a valid archive over it.
    writeFile(medium / "mendrix-linux.tar.gz", "not an archive");
    ASSERT_EQ(start().status, 0);
    EXPECT_EQ(record(), "installed in / with " + (medium / "mendrix.ini").string() + "\n");
    EXPECT_TRUE(fs::is_empty(runtime));
}

TEST_F(Autostart, WithoutAnyProgramItSaysSoInOneLineOnTheDesktop) {
    discProgram("exit 127");
    // The notify-send in dir/path records its arguments, so the test can compare the desktop
    // message with the line that was printed.
    writeProgram(dir / "path/notify-send", "echo \"$*\" > " + shellQuoted(dir / "record") + "\n");
    const Outcome started = start();
    EXPECT_EQ(started.status, 1);
    const std::string line = "Mendrix: this disc's menu cannot start on this computer, and Mendrix is not installed.";
    EXPECT_EQ(started.output, line + "\n");
    EXPECT_EQ(record(), "-i dialog-error " + line + "\n");
}

}  // namespace
}  // namespace mendrix::test
