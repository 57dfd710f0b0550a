/*
 * Checks the conversion of colour names and numbers into colour values, and the error for texts
 * that are neither.
 */
#include "config/colour_names.h"

#include <gtest/gtest.h>

#include "platform/error.h"

namespace mendrix::test {
namespace {

TEST(ColourNames, TurnsTextsIntoColours) {
    struct Case {
        const char* text;
        Colour expected;
    };
    // Red is the lowest byte, so clred is 0x0000FF. Names ignore case, a dollar sign marks
    // hexadecimal, and -1 wraps to 0xFFFFFFFF.
    const Case cases[] = {
        {"clSkyBlue", 0xF0CAA6},
        {"CLSKYBLUE", 0xF0CAA6},
        {"clred", 0x0000FF},
        {"clMedGray", 0xA4A0A0},
        {"clWindow", 0x80000005},
        {"clBtnFace", 0x8000000F},
        {"cl3DDkShadow", 0x80000015},
        {"clGradientInactiveCaption", 0x8000001C},
        {"clNone", 0x1FFFFFFF},
        {"clDefault", 0x20000000},
        {"$00FF00", 0x00FF00},
        {"$0080FF", 0x0080FF},
        {"255", 255},
        {"-1", 0xFFFFFFFF},
        {"+16", 16},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseColorText(c.text), c.expected) << c.text;
}

TEST(ColourNames, RejectsOtherTextsWithTheConversionMessage) {
    // The whole text must convert: a trailing blank is enough to refuse 12, and hexadecimal with
    // 0x is refused too.
    const char* texts[] = {"sky", "", "0x00FF00", "clSky Blue", "#00FF00", "12 "};
    for (const char* text : texts) {
        try {
            ParseColorText(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

}  // namespace
}  // namespace mendrix::test
