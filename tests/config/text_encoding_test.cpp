/*
 * Covers the text helpers: decoding bytes of unknown encoding to UTF-8, cutting by characters, and
 * changing the case of ASCII letters. Decoding goes by a byte order mark if there is one, then
 * tries strict UTF-8, and otherwise takes the whole text as Windows-1252.
 */
#include "config/text_encoding.h"

#include <gtest/gtest.h>

namespace mendrix::test {
namespace {

TEST(TextEncoding, DecodesDiscTexts) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string expected;
    };
    // The fallback applies to the whole text: in C3 A9 FF the last byte is invalid, so the valid
    // pair before it also turns into two letters. After a UTF-8 mark the encoding is settled, and
    // a bad byte becomes U+FFFD instead. Some literals are split because a hex escape would
    // swallow a following a or b.
    const Case cases[] = {
        {"ASCII", "Setup", "Setup"},
        {"UTF-8 stays", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x92\xBF", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x92\xBF"},
        {"BOM dropped", "\xEF\xBB\xBFok", "ok"},
        {"broken UTF-8 after a BOM", "\xEF\xBB\xBF" "a\xE9" "b", "a\xEF\xBF\xBD" "b"},
        {"Windows-1252 letters", "Caf\xE9", "Caf\xC3\xA9"},
        {"Windows-1252 0x80-0x9F", "\x80\x85\x92\x9F", "\xE2\x82\xAC\xE2\x80\xA6\xE2\x80\x99\xC5\xB8"},
        {"unassigned 1252 bytes", "\x81\x8D", "\xC2\x81\xC2\x8D"},
        {"one bad byte makes it 1252", "\xC3\xA9\xFF", "\xC3\x83\xC2\xA9\xC3\xBF"},
        {"overlong form is not UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"surrogate is not UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"truncated sequence", "a\xE2\x82", "a\xC3\xA2\xE2\x80\x9A"},
        {"NUL bytes kept", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"UTF-16LE", std::string("\xFF\xFE" "A\0\xE9\0\xAC\x20", 8), "A\xC3\xA9\xE2\x82\xAC"},
        {"UTF-16BE with a pair", std::string("\xFE\xFF\xD8\x3D\xDC\xBF", 6), "\xF0\x9F\x92\xBF"},
        {"UTF-16 lone surrogate", std::string("\xFF\xFE\x3D\xD8" "A\0", 6), "\xEF\xBF\xBD" "A"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeDiscText(c.bytes), c.expected) << c.what;
}

TEST(TextEncoding, CutsWholeCharacters) {
    EXPECT_EQ(CutCharacters("abcdef", 4), "abcd");
    EXPECT_EQ(CutCharacters("abc", 4), "abc");
    EXPECT_EQ(CutCharacters("abc", 0), "");
    // The three characters take 2, 3 and 4 bytes, so 9 bytes remain and only the z goes.
    EXPECT_EQ(CutCharacters("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x92\xBFz", 3), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x92\xBF");
    EXPECT_EQ(CutCharacters("\xC3\xA9\xC3\xA9", 1), "\xC3\xA9");
}

TEST(TextEncoding, UpperCasesAsciiLettersOnly) {
    // The four signs at the end are the direct neighbours of A to Z and a to z in ASCII, which
    // catches a range that is off by one.
    EXPECT_EQ(AsciiUpper("run-x_z\xC3\xA9@[`{"), "RUN-X_Z\xC3\xA9@[`{");
}

TEST(TextEncoding, LowerCasesAsciiLettersOnly) {
    EXPECT_EQ(AsciiLower("RUN-X_Z\xC3\x89@[`{"), "run-x_z\xC3\x89@[`{");
}

}  // namespace
}  // namespace mendrix::test
