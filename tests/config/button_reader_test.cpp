/*
 * Checks how the button sections of an INI file become a table of buttons. Most tests write a
 * small file through readButtons and look at the table: which slots are defined, how texts and
 * numbers are converted and cut, and which keys are skipped. Descriptions are a separate step,
 * since a button only points to one and its text is read by TextOf or beforehand by
 * DescriptionReader. ApplyDriveRule, which puts the disc drive in front of paths, is also tested
 * alone.
 */
#include "config/button_reader.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>

#include "config/description_reader.h"

#include "support/scratch_folder.h"

namespace mendrix::test {
namespace {

using test::ScratchFolder;

// Reads the buttons of an INI file in its own folder, made current as the
// loading sequence does before it reads the file.
TButtons readButtons(const ScratchFolder& folder, const std::string& ini,
                     const std::string& discDrive = "/media/cdrom") {
    // Each call replaces mendrix.ini, so one folder can serve a whole table of cases. The current
    // folder belongs to the process and stays changed after the return.
    const std::string path = folder.write("mendrix.ini", ini);
    EXPECT_EQ(::chdir(folder.path().c_str()), 0);
    return ReadButtons(TIniFile::FromFile(path), discDrive);
}

TEST(ButtonReader, CountsUpToTheHighestDefinedButton) {
    struct Case {
        const char* what;
        std::string ini;
        int expectedCount;
        std::vector<int> defined;
    };
    // Count is the highest defined number plus one, and at least 1. A button is defined by an
    // Action that is not empty: Button#4 has an empty one, so Button#2 is the highest and the
    // count is 3. Quotes keep a blank, which is enough to define Button#1.
    const Case cases[] = {
        {"only button 7", "[Button#7]\nAction=RUN\n", 8, {7}},
        {"no buttons", "[main]\nProgram=x\n", 1, {}},
        {"no file content", "", 1, {}},
        {"only button 0", "[Button#0]\nAction=CLOSE\n", 1, {0}},
        {"button 101 never read", "[Button#101]\nAction=RUN\n", 1, {}},
        {"button 100", "[Button#3]\nAction=MIN\n[button#100]\naction=close\n", 101, {3, 100}},
        {"empty Action", "[Button#4]\nAction=\nLeft=5\n[Button#2]\nAction=MIN\n", 3, {2}},
        {"leading zeros are another section", "[Button#07]\nAction=RUN\n", 1, {}},
        {"quoted blank Action is defined", "[Button#1]\nAction=\" \"\n", 2, {1}},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        const TButtons r = readButtons(folder, c.ini);
        EXPECT_EQ(r.Count, c.expectedCount) << c.what;
        for (int i = 0; i < kButtonSlots; ++i) {
            const bool expected = std::find(c.defined.begin(), c.defined.end(), i) != c.defined.end();
            EXPECT_EQ(r.Table[i].Defined, expected) << c.what << ", button " << i;
        }
    }
}

TEST(ButtonReader, ReadsADefinedButton) {
    ScratchFolder folder;
    folder.write("Texts/Setup.txt", "Installs\r\nthe demo\r\n");
    const TButtons r = readButtons(folder,
        "[BUTTON#2]\n"
        "action=run\nLEFT=10\nTop=0x14\nheight=30\nWidth=40px\n"
        "Name=Install the demo\nParams=\\setup\\install.exe\nLoadInfo=texts\\setup.TXT\n"
        "ShellRunAction=open\nShellRunParams=/quiet\nShellRunPath=\\setup\n"
        "SoundOver=snd\\over.wav\nSoundClick=snd\\click.wav\nUnAssExt=viewer.exe\nOnNotFound=missing.exe\n");
    const TActionButton& b = r.Table[2];
    EXPECT_TRUE(b.Defined);
    EXPECT_EQ(b.Action, "RUN");
    EXPECT_EQ(b.Left, 10);
    // 0x14 is read as hexadecimal, 20. Width=40px is not a number as a whole, so it gives the
    // default 0 and not 40.
    EXPECT_EQ(b.Top, 20);
    EXPECT_EQ(b.Height, 30);
    EXPECT_EQ(b.Width, 0);
    EXPECT_EQ(b.Name, "Install the demo");
    EXPECT_EQ(b.Params, "/media/cdrom\\setup\\install.exe");
    EXPECT_EQ(TextOf(b.InfoText), "Installs\rthe demo\r");
    EXPECT_EQ(b.ShellRunAction, "open");
    EXPECT_EQ(b.ShellRunParams, "/quiet");
    EXPECT_EQ(b.ShellRunPath, "/media/cdrom\\setup");
    EXPECT_EQ(b.SoundOver, "snd\\over.wav");
    EXPECT_EQ(b.SoundClick, "snd\\click.wav");
    EXPECT_EQ(b.UnAssExt, "viewer.exe");
    EXPECT_EQ(b.OnNotFound, "missing.exe");
}

TEST(ButtonReader, OneDescriptionPerFileReadWhenFirstAskedFor) {
    ScratchFolder folder;
    folder.write("info/Shared.rtf", "before\n");
    folder.write("info/own.txt", "own\n");
    std::string ini;
    // All buttons but number 5 name the same file, in two spellings that differ in case, slashes
    // and a detour through the parent folder.
    for (int i = 0; i < kButtonSlots; ++i)
        ini += "[Button#" + std::to_string(i) + "]\nAction=CLOSE\nLoadInfo=" +
               (i == 5 ? "info\\own.txt" : i % 2 ? "INFO\\shared.RTF" : "info/../info/Shared.rtf") + "\n";
    const TButtons r = readButtons(folder, ini);
    ASSERT_NE(r.Table[0].InfoText, nullptr);
    for (int i = 0; i < kButtonSlots; ++i) {
        if (i == 5) continue;
        EXPECT_EQ(r.Table[i].InfoText, r.Table[0].InfoText) << "button " << i;
    }
    EXPECT_NE(r.Table[5].InfoText, r.Table[0].InfoText);
    // Nothing was read at load: the text is the file's when first shown.
    folder.write("info/Shared.rtf", "after\n");
    // This first TextOf reads the file and keeps the text. Button 2 shares the description, so it
    // still gives "after" once the file says "later".
    EXPECT_EQ(TextOf(r.Table[1].InfoText), "after\r");
    folder.write("info/Shared.rtf", "later\n");
    EXPECT_EQ(TextOf(r.Table[2].InfoText), "after\r");
    EXPECT_EQ(TextOf(r.Table[5].InfoText), "own\r");
}

TEST(ButtonReader, DescriptionsReadInTheBackgroundStayWhenTheirFilesGo) {
    ScratchFolder folder;
    folder.write("a.txt", "alpha\n");
    folder.write("b.txt", "beta\n");
    const TButtons r = readButtons(folder,
        "[Button#0]\nAction=CLOSE\nLoadInfo=a.txt\n[Button#1]\nAction=MIN\n"
        "[Button#2]\nAction=CLOSE\nLoadInfo=b.txt\n[Button#3]\nAction=CLOSE\nLoadInfo=a.txt\n");
    // Declared outside the block so that it outlives the reader, whose callback refers to it. A
    // promise takes one value only, so the callback may run just once.
    std::promise<void> done;
    {
        DescriptionReader reader;
        reader.Start(r.Table, r.Count, [&done] { done.set_value(); });
        ASSERT_EQ(done.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
    }
    // With the files gone, the texts below can only come from what the reader has already loaded.
    std::filesystem::remove(folder.path() + "/a.txt");
    std::filesystem::remove(folder.path() + "/b.txt");
    EXPECT_EQ(TextOf(r.Table[0].InfoText), "alpha\r");
    EXPECT_EQ(TextOf(r.Table[1].InfoText), "");
    EXPECT_EQ(TextOf(r.Table[2].InfoText), "beta\r");
    EXPECT_EQ(TextOf(r.Table[3].InfoText), "alpha\r");
}

TEST(ButtonReader, DefaultsOfADefinedButtonAndNothingOfAnUndefinedOne) {
    ScratchFolder folder;
    // Button#1 has no Action, so its other keys are ignored: Left is 0, neither the 5 in the file
    // nor the -1 that a defined button gets by default. Its LoadInfo names a file that exists, so
    // the null pointer is not due to a missing file.
    const TButtons r = readButtons(folder,
        "[Button#0]\nAction=MIN\nLoadInfo=missing.txt\n"
        "[Button#1]\nName=ghost\nLeft=5\nLoadInfo=mendrix.ini\nParams=\\x\n");
    const TActionButton& b = r.Table[0];
    EXPECT_EQ(b.Left, -1);
    EXPECT_EQ(b.Top, -1);
    EXPECT_EQ(b.Height, 0);
    EXPECT_EQ(b.Width, 0);
    EXPECT_EQ(b.InfoText, nullptr);
    EXPECT_EQ(b.Params, "");  // an empty value gets no drive in front
    const TActionButton& ghost = r.Table[1];
    EXPECT_FALSE(ghost.Defined);
    EXPECT_EQ(ghost.Name, "");
    EXPECT_EQ(ghost.Left, 0);
    EXPECT_EQ(ghost.InfoText, nullptr);
    EXPECT_EQ(ghost.Params, "");
}

TEST(ButtonReader, ReadsShellRunKeysOnlyWhenTheActionSaysRun) {
    struct Case {
        const char* action;
        std::string expectedAction;
        bool readsShellRun;
    };
    // The Action is cut to 16 characters before RUN is looked for. Thirteen letters and RUN make
    // exactly 16, so only the X is lost and the keys are read; after sixteen letters RUN itself is
    // cut off.
    const Case cases[] = {
        {"run", "RUN", true},
        {"RunX", "RUNX", true},
        {"xrun", "XRUN", true},
        {"WINEXEC", "WINEXEC", false},
        {"R U N", "R U N", false},
        {"min;close", "MIN;CLOSE", false},
        {"ABCDEFGHIJKLMNOPRUN", "ABCDEFGHIJKLMNOP", false},  // RUN after the 16th character
        {"ABCDEFGHIJKLMRUNX", "ABCDEFGHIJKLMRUN", true},
        {"\xC3\xA9run", "\xC3\xA9RUN", true},  // only a-z are upper-cased
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        const TButtons r = readButtons(folder, std::string("[Button#0]\nAction=") + c.action +
                                                     "\nShellRunAction=open\nShellRunParams=-v\nShellRunPath=\\bin\n");
        const TActionButton& b = r.Table[0];
        EXPECT_EQ(b.Action, c.expectedAction) << c.action;
        EXPECT_EQ(b.ShellRunAction, c.readsShellRun ? "open" : "") << c.action;
        EXPECT_EQ(b.ShellRunParams, c.readsShellRun ? "-v" : "") << c.action;
        EXPECT_EQ(b.ShellRunPath, c.readsShellRun ? "/media/cdrom\\bin" : "") << c.action;
    }
}

TEST(ButtonReader, CutsTextsByCharacters) {
    const std::string long250(250, 'p');
    std::string name;
    for (int i = 0; i < 45; ++i) name += "\xC3\xA9";  // 45 characters, 90 bytes
    ScratchFolder folder;
    const TButtons r = readButtons(folder, "[Button#0]\nAction=RUN\nName=" + name + "\nParams=" + long250 +
                                                 "\nShellRunAction=" + long250 + "\nSoundOver=" + long250 +
                                                 "\nOnNotFound=" + long250 + "\n");
    const TActionButton& b = r.Table[0];
    // The limit is 40 characters, here 80 bytes; a limit counted in bytes would keep only 20 of
    // the letters.
    EXPECT_EQ(b.Name, name.substr(0, 80));
    EXPECT_EQ(b.Params, long250.substr(0, 200));
    EXPECT_EQ(b.ShellRunAction, long250.substr(0, 200));
    EXPECT_EQ(b.SoundOver, long250.substr(0, 200));
    EXPECT_EQ(b.OnNotFound, long250.substr(0, 200));
}

TEST(ButtonReader, DriveRule) {
    struct Case {
        std::string value;
        std::string drive;
        std::string expected;
    };
    const std::string long199 = "\\" + std::string(198, 'a');
    // The drive goes in front of a value that starts with a backslash and has more after it. The
    // result is cut to 200 characters: 9 of the drive and 199 of the value make 208, so the last 8
    // go.
    const Case cases[] = {
        {"\\setup\\install.exe", "/media/cdrom", "/media/cdrom\\setup\\install.exe"},
        {"\\setup\\install.exe", "/", "/\\setup\\install.exe"},
        {"\\", "/media/cdrom", "\\"},
        {"\\\\server\\share", "/media/cdrom", "/media/cdrom\\\\server\\share"},
        {"setup\\install.exe", "/media/cdrom", "setup\\install.exe"},
        {"/setup", "/media/cdrom", "/setup"},
        {"", "/media/cdrom", ""},
        {long199, "/media/cd", ("/media/cd" + long199).substr(0, 200)},
        {"\\\xC3\xA9", "/m\xC3\xA9" "dia", "/m\xC3\xA9" "dia\\\xC3\xA9"},
    };
    for (const Case& c : cases) EXPECT_EQ(ApplyDriveRule(c.value, c.drive), c.expected) << c.value;

    std::string accented = "/";
    for (int i = 0; i < 210; ++i) accented += "\xC3\xA9";
    // The drive alone has 211 characters, so the slash and 199 letters of two bytes each remain,
    // 399 bytes, and nothing of the value.
    EXPECT_EQ(ApplyDriveRule("\\x", accented), accented.substr(0, 1 + 2 * 199));
}

}  // namespace
}  // namespace mendrix::test
