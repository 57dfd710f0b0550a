/*
 * Checks ReadLoadInfo, which returns the text of an info file with a CR after each line. The cases
 * cover line endings, the Ctrl-Z end mark and decoding, then names that cannot be read and names
 * looked up from the current directory. The result tells two failures apart: "" when there is no
 * regular file, a single CR when the file is there but gives no bytes.
 */
#include "config/load_info.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace mendrix::test {
namespace {

using test::ScratchFolder;

TEST(LoadInfo, EndsEachLineWithOneCR) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string expected;
    };
    // A final break adds no further line, yet a file without any text still yields one CR. A lone
    // CR vanishes and joins its neighbours: a, CR, b becomes ab. Ctrl-Z keeps what stands before
    // it on its line, so "two" is ended normally and "three" is lost.
    const Case cases[] = {
        {"CR LF", "one\r\ntwo\r\n", "one\rtwo\r"},
        {"LF", "one\ntwo\n", "one\rtwo\r"},
        {"no final break", "one\r\ntwo", "one\rtwo\r"},
        {"blank line", "one\n\ntwo", "one\r\rtwo\r"},
        {"trailing blank line", "one\n\n", "one\r\r"},
        {"lone CR dropped", "a\rb\r\nc\r", "ab\rc\r"},
        {"empty file", "", "\r"},
        {"only a break", "\n", "\r"},
        {"Ctrl-Z ends the file", "one\r\ntwo\x1Athree\r\nfour", "one\rtwo\r"},
        {"Ctrl-Z first", "\x1Aone", "\r"},
        {"Ctrl-Z after a break", "one\r\n\x1A", "one\r"},
        {"NUL bytes kept", std::string("a\0b\nc", 5), std::string("a\0b\rc\r", 6)},
        {"Windows-1252", "Caf\xE9\r\n", "Caf\xC3\xA9\r"},
        {"UTF-8 with BOM", "\xEF\xBB\xBF\xE2\x82\xAC\n", "\xE2\x82\xAC\r"},
        {"RTF kept as text", "{\\rtf1 \\b bold\\b0\\par\r\n}", "{\\rtf1 \\b bold\\b0\\par\r}\r"},
    };
    ScratchFolder folder;
    for (const Case& c : cases)
        EXPECT_EQ(ReadLoadInfo(folder.write("info.txt", c.bytes)), c.expected) << c.what;
}

TEST(LoadInfo, MissingAndUnreadableFiles) {
    ScratchFolder folder;
    EXPECT_EQ(ReadLoadInfo(""), "");
    EXPECT_EQ(ReadLoadInfo(folder.path() + "/missing.txt"), "");
    EXPECT_EQ(ReadLoadInfo(folder.makeFolder("info.txt")), "");
    const std::string fifo = folder.path() + "/pipe.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Returning at all is part of the check, as a blocking open would wait for a writer.
    EXPECT_EQ(ReadLoadInfo(fifo), "");

    // Root reads any file of the folder; the start of its own memory map is
    // a regular file that nobody can read.
    std::string unreadable = "/proc/self/mem";
    if (::geteuid() != 0) {
        unreadable = folder.write("locked.txt", "secret\n");
        ASSERT_EQ(::chmod(unreadable.c_str(), 0), 0);
    }
    EXPECT_EQ(ReadLoadInfo(unreadable), "\r");
}

TEST(LoadInfo, FindsWindowsNamesRelativeToTheCurrentDirectory) {
    ScratchFolder folder;
    folder.write("Info/Button1.TXT", "hello\r\n");
    ASSERT_EQ(::chdir(folder.path().c_str()), 0);
    EXPECT_EQ(ReadLoadInfo("info\\button1.txt"), "hello\r");
}

}  // namespace
}  // namespace mendrix::test
