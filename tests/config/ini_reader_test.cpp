/*
 * Pins down how TIniFile turns the bytes of an ini file into texts, integers, flags and line
 * numbers. Most cases write a small file through iniFromDisc and read one key back, so decoding,
 * line splitting and lookup are tested together. The defaults passed in differ from the values in
 * the file wherever a test must tell a value read from a fallback.
 */
#include "config/ini_reader.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace mendrix::test {
namespace {

using test::ScratchFolder;

// The scratch folder's lifetime ends at the return while the reader lives on, so callers read
// values with no folder object left.
TIniFile iniFromDisc(const std::string& text) {
    ScratchFolder folder;
    return TIniFile::FromFile(folder.write("mendrix.ini", text));
}

struct StringCase {
    const char* what;
    std::string ini;
    const char* section;
    const char* key;
    std::string expected;
};

TEST(IniReader, ReadsTextsByPrivateProfileRules) {
    // Blanks around a value go before its quotes do, which is why blanks inside quotes survive. A
    // second section of the same name is not merged into the first: Program under the later [MAIN]
    // stays hidden although the first [main] lacks it. The UTF-16 text needs its length spelled
    // out because of its NUL bytes: 2 for the mark and 2 for each of 16 characters make 34.
    const StringCase cases[] = {
        {"plain", "[main]\nProgram=Demo\n", "main", "Program", "Demo"},
        {"section and key case", "[main]\nSIZEX=800\n", "MAIN", "SizeX", "800"},
        {"CR LF endings", "[main]\r\nProgram=Demo\r\nCompany=Acme\r\n", "main", "Company", "Acme"},
        {"lone CR ends a line", "[main]\rProgram=Demo\rCompany=Acme", "main", "Company", "Acme"},
        {"blanks around name and value", "  [ main ]  \n\t Program \t=  Two words \t\n", "main", "Program", "Two words"},
        {"double quotes", "[main]\nProgram=\" padded \"\n", "main", "Program", " padded "},
        {"single quotes", "[main]\nProgram='x'\n", "main", "Program", "x"},
        {"only one pair removed", "[main]\nProgram=\"\"x\"\"\n", "main", "Program", "\"x\""},
        {"unmatched quotes stay", "[main]\nProgram=\"x'\n", "main", "Program", "\"x'"},
        {"lone quote stays", "[main]\nProgram=\"\n", "main", "Program", "\""},
        {"quotes inside stay", "[main]\nProgram=a \"b\" c\n", "main", "Program", "a \"b\" c"},
        {"first key wins", "[main]\nProgram=one\nprogram=two\n", "main", "Program", "one"},
        {"first section wins", "[main]\nCompany=A\n[MAIN]\nProgram=late\n", "main", "Program", "default"},
        {"comment line", "[main]\n;Program=hidden\n", "main", "Program", "default"},
        {"indented comment", "[main]\n   ;Program=hidden\n", "main", "Program", "default"},
        {"no inline comment", "[main]\nProgram=a ; b\n", "main", "Program", "a ; b"},
        {"no continuation", "[main]\nProgram=a \\\nCompany=b\n", "main", "Program", "a \\"},
        {"backslashes kept", "[main]\nbackground=skins\\Back.BMP\n", "main", "background", "skins\\Back.BMP"},
        {"equals in value", "[main]\nProgram=a=b\n", "main", "Program", "a=b"},
        {"empty value is not the default", "[main]\nProgram=\n", "main", "Program", ""},
        {"key before any section", "Program=stray\n[main]\n", "main", "Program", "default"},
        {"line without equals", "[main]\nProgram\n", "main", "Program", "default"},
        {"other section", "[other]\nProgram=x\n", "main", "Program", "default"},
        {"section name with #", "[Button#7]\nAction=RUN\n", "button#7", "ACTION", "RUN"},
        {"UTF-8 with BOM", "\xEF\xBB\xBF[main]\nProgram=Caf\xC3\xA9\n", "main", "Program", "Caf\xC3\xA9"},
        {"UTF-8", "[main]\nProgram=\xE2\x82\xAC 5\n", "main", "Program", "\xE2\x82\xAC 5"},
        {"Windows-1252", "[main]\nProgram=Caf\xE9 \x80\n", "main", "Program", "Caf\xC3\xA9 \xE2\x82\xAC"},
        {"UTF-16 with BOM", std::string("\xFF\xFE[\0m\0a\0i\0n\0]\0\n\0P\0r\0o\0g\0r\0a\0m\0=\0\xE9\0", 34),
         "main", "Program", "\xC3\xA9"},
    };
    // The fallback "default" tells an absent key from one that is present with an empty value,
    // which must read as "".
    for (const StringCase& c : cases)
        EXPECT_EQ(iniFromDisc(c.ini).ReadString(c.section, c.key, "default"), c.expected) << c.what;
}

TEST(IniReader, CutsValuesAt2047Characters) {
    const std::string ascii(3000, 'a');
    // The limit drops the last 953 of the 3000 letters; the value is shortened, not replaced by
    // the default.
    EXPECT_EQ(iniFromDisc("[m]\nk=" + ascii + "\n").ReadString("m", "k", ""), ascii.substr(0, 2047));

    // Characters, not bytes: 2047 two-byte letters survive whole.
    std::string accents;
    for (int i = 0; i < 2100; ++i) accents += "\xC3\xA9";
    // 2047 letters of two bytes are 4094 bytes, so a limit counted in bytes would fail here.
    EXPECT_EQ(iniFromDisc("[m]\nk=" + accents + "\n").ReadString("m", "k", ""), accents.substr(0, 2 * 2047));

    // The quotes go before the cut, so the closing one is seen.
    EXPECT_EQ(iniFromDisc("[m]\nk=\"" + ascii + "\"\n").ReadString("m", "k", ""), ascii.substr(0, 2047));
}

TEST(IniReader, ReadsIntegersAndFlags) {
    struct Case {
        const char* value;
        int32_t expected;
    };
    // The default of 640 marks a text that was refused. The whole text must be a number: 800px
    // does not read as 800. Hexadecimal fills all 32 bits, so $FFFFFFFF becomes -1, whereas
    // decimal 2147483648 is one past the largest int32_t and falls back. A sign combined with 0x
    // is refused on either side of the prefix.
    const Case cases[] = {
        {"800", 800},       {"0x320", 800},      {"0X320", 800},   {"$320", 800},
        {"-12", -12},       {"+12", 12},         {"$FFFFFFFF", -1}, {"-2147483648", INT32_MIN},
        {"800px", 640},     {"", 640},           {"0x", 640},      {"2147483648", 640},
        {"1.5", 640},       {"-0x10", 640},      {"0x-10", 640},   {"$", 640},
        {"  800  ", 800},   {"\"800\"", 800},    {"abc", 640},
    };
    for (const Case& c : cases) {
        const TIniFile ini = iniFromDisc(std::string("[main]\nSizeX=") + c.value + "\n");
        EXPECT_EQ(ini.ReadInteger("main", "SizeX", 640), c.expected) << c.value;
    }
    // Flags follow the integer rules: zero in any accepted notation is false, any other number is
    // true, -7 included. A text that is no number gives the default, so D is read with both
    // defaults to show that "yes" itself decides nothing.
    const TIniFile ini = iniFromDisc("[main]\nA=0\nB=1\nC=-7\nD=yes\nE=\nF=0x0\n");
    EXPECT_FALSE(ini.ReadBool("main", "A", true));
    EXPECT_TRUE(ini.ReadBool("main", "B", false));
    EXPECT_TRUE(ini.ReadBool("main", "C", false));
    EXPECT_TRUE(ini.ReadBool("main", "D", true));
    EXPECT_FALSE(ini.ReadBool("main", "D", false));
    EXPECT_TRUE(ini.ReadBool("main", "E", true));
    EXPECT_FALSE(ini.ReadBool("main", "F", true));
    EXPECT_TRUE(ini.ReadBool("main", "Missing", true));
}

TEST(IniReader, TellsWhereTheCountingKeyIs) {
    const TIniFile ini = iniFromDisc(
        "; menu\r\n[main]\r\n\r\nProgram=one\r\nPROGRAM=two\r\n[Main]\r\nCompany=hidden\r\nx\r\n[b]\rk=v\r");
    EXPECT_TRUE(ini.HasKey("MAIN", "program"));
    EXPECT_EQ(ini.LineOf("main", "Program"), 4);
    EXPECT_FALSE(ini.HasKey("main", "Company"));
    // Zero means there is no such key; Company sits in the repeated section, which is not
    // consulted.
    EXPECT_EQ(ini.LineOf("main", "Company"), 0);
    EXPECT_EQ(ini.LineOf("b", "k"), 10);
}

TEST(IniReader, UnreadableSourcesReadAsEmpty) {
    ScratchFolder folder;
    const std::string fifo = folder.path() + "/pipe.ini";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A missing file, a folder, a pipe and an empty name must all act like a file without keys,
    // with nothing thrown. The pipe also shows that the reader does not wait for a writer.
    const std::string sources[] = {folder.path() + "/missing.ini", folder.makeFolder("dir.ini"), fifo, ""};
    for (const std::string& source : sources) {
        const TIniFile ini = TIniFile::FromFile(source);
        EXPECT_EQ(ini.ReadString("main", "Program", "default"), "default") << source;
        EXPECT_EQ(ini.ReadInteger("main", "SizeX", 640), 640) << source;
    }
}

TEST(IniReader, FindsTheFileWhateverTheLetterCaseOfItsName) {
    ScratchFolder folder;
    folder.write("Menu/MENDRIX.INI", "[main]\nProgram=found\n");
    // The backslashes and the lower-case names both differ from what was written to disc, so
    // folder and file each have to be looked up.
    const TIniFile ini = TIniFile::FromFile(folder.path() + "\\menu\\mendrix.ini");
    EXPECT_EQ(ini.ReadString("main", "Program", ""), "found");
}

}  // namespace
}  // namespace mendrix::test
