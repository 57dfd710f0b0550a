/*
 * Exercises the path functions that let Windows-style names work on a disc with case-sensitive
 * names. Lookups run against real files in a scratch folder, while the tests of expanding and
 * splitting compare plain strings. The first test moves the current directory of the whole
 * process, because relative names are resolved from there.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "support/scratch_folder.h"

namespace mendrix::test {
namespace {

using test::ScratchFolder;

TEST(DiscFileNames, ResolvesWindowsNamesOnACaseSensitiveDisc) {
    ScratchFolder folder;
    folder.write("Skins/Back.BMP", "x");
    folder.write("Caf\xC3\xA9/\xC3\x89t\xC3\xA9.txt", "x");  // Café/Été.txt
    ASSERT_EQ(::chdir(folder.path().c_str()), 0);
    struct Case {
        const char* name;
        const char* expected;
    };
    // Accented letters match across case too, and "." and ".." stay in the result. Where the last
    // part is not found, the resolved folder is kept and the rest stays as given.
    const Case cases[] = {
        {"skins\\back.bmp", "Skins/Back.BMP"},
        {"SKINS/BACK.bmp", "Skins/Back.BMP"},
        {"./skins/../SKINS/back.bmp", "./Skins/../Skins/Back.BMP"},
        {"CAF\xC3\x89\\\xC3\xA9T\xC3\x89.TXT", "Caf\xC3\xA9/\xC3\x89t\xC3\xA9.txt"},
        {"skins\\missing.bmp", "Skins/missing.bmp"},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.name), c.expected) << c.name;
    EXPECT_TRUE(RegularFileExists("SKINS\\BACK.BMP"));
    EXPECT_FALSE(RegularFileExists("skins"));

    ASSERT_EQ(::chdir("/"), 0);
    EXPECT_TRUE(SetCurrentDirectory(folder.path() + "/SKINS"));
    EXPECT_EQ(CurrentDirectory(), ExpandFullPath(ResolvePath(folder.path() + "/Skins")));
    EXPECT_FALSE(SetCurrentDirectory(""));
}

TEST(DiscFileNames, ExpandsAndTakesApartPaths) {
    EXPECT_EQ(ExpandFullPath("menu\\start.ini", "/media/cd"), "/media/cd/menu/start.ini");
    EXPECT_EQ(ExpandFullPath("../x/./y.ini", "/media/cd/menu/"), "/media/cd/x/y.ini");
    EXPECT_EQ(ExpandFullPath("/../../a"), "/a");
    // A relative base is taken from the root, not from the current directory.
    EXPECT_EQ(ExpandFullPath("b", "relative/base"), "/relative/base/b");
    EXPECT_EQ(ExtractFileDir("/media/cd/mendrix.ini"), "/media/cd");
    EXPECT_EQ(ExtractFileDir("/mendrix.ini"), "/");
    EXPECT_EQ(ExtractFileDir("skins\\back.bmp"), "skins");
    // The dot in the folder name must not be taken for the start of an extension, which the next
    // check shows with a file that has none.
    EXPECT_EQ(ChangeFileExt("/cd/menu.v2/mendrix.ini", ".MSK"), "/cd/menu.v2/mendrix.MSK");
    EXPECT_EQ(ChangeFileExt("/cd/menu.v2/mendrix", ".MSK"), "/cd/menu.v2/mendrix.MSK");
}

TEST(DiscFileNames, ReadsOnlyRegularFiles) {
    ScratchFolder folder;
    const std::string fifo = folder.path() + "/pipe";
    // A blocking open of a pipe without a writer would wait forever, so the kind of file has to be
    // settled first.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ReadFileBytes(fifo, 100), std::nullopt);
    EXPECT_EQ(ReadFileBytes(folder.path(), 100), std::nullopt);
    EXPECT_EQ(ReadFileBytes("", 100), std::nullopt);
    // The limit of 4 drops the fifth byte; explicit lengths keep the NUL from ending the literals
    // early.
    EXPECT_EQ(ReadFileBytes(folder.write("a.bin", std::string("ab\0cd", 5)), 4), std::string("ab\0c", 4));
}

}  // namespace
}  // namespace mendrix::test
