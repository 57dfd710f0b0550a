/*
 * Tests the readers that turn [main] and [TextInfo] into structs, fed from ini texts in memory.
 * Expected values start as default-constructed structs to which each case applies only its
 * differences, and most comparisons go through describe, which flattens a struct to text. Both
 * sections can be applied in part: SettingsThrough gives the [main] settings as they stand after a
 * given key, and ReadTextInfo stops at a colour it cannot parse and keeps the error for RaiseAt to
 * throw later.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "config/config_keys.h"
#include "config/ini_reader.h"
#include "config/main_reader.h"
#include "config/text_info_reader.h"
#include "platform/error.h"

namespace mendrix::test {
namespace {

// Field by field, so that a failure names the field that differs.
std::string describe(const TMenuSettings& s) {
    // A field left out here is compared by no test that goes through describe, so a new setting
    // has to be added to this list.
    std::ostringstream out;
    out << "Program=" << s.Program << "\nCompany=" << s.Company << "\nSizeX=" << s.SizeX << "\nSizeY=" << s.SizeY
        << "\nHideBorder=" << s.HideBorder << "\nDisableSelText=" << s.DisableSelText
        << "\nSimpleEsc=" << s.SimpleEsc << "\nSoundOver=" << s.SoundOver << "\nSoundClick=" << s.SoundClick
        << "\nHandCursor=" << s.HandCursor << "\nDefUnAssExtProg=" << s.DefUnAssExtProg
        << "\nDefUnAssExtParam=" << s.DefUnAssExtParam << "\nDefNotFoundProg=" << s.DefNotFoundProg
        << "\nScrollStart=" << s.ScrollStart << "\nScrollStartSpeed=" << s.ScrollStartSpeed
        << "\nScrollEnd=" << s.ScrollEnd << "\nScrollEndSpeed=" << s.ScrollEndSpeed << "\n";
    return out.str();
}

std::string describe(const TMainSection& m) {
    // The sounds appear twice because the section has its own SoundOver and SoundClick beside
    // those in Settings; "(read)" marks the section's own.
    return describe(m.Settings) + "IconFile=" + m.IconFile + "\nSoundOver(read)=" + m.SoundOver +
           "\nSoundClick(read)=" + m.SoundClick + "\nOnLoadSound=" + m.OnLoadSound + "\nSkins=" + m.Skins[0] + "," +
           m.Skins[1] + "," + m.Skins[2] + "\nCustomShape=" + std::to_string(m.CustomShape) + "\n";
}

std::string describe(const TTextInfoSettings& t) {
    std::ostringstream out;
    // std::hex stays in force once set, so it comes after the positions, which remain decimal, and
    // before the two colours.
    out << "Left=" << t.Left << "\nTop=" << t.Top << "\nHeight=" << t.Height << "\nWidth=" << t.Width << std::hex
        << "\nBackGroundColor=" << t.BackGroundColor << "\nFontColor=" << t.FontColor
        << "\nDefaultFile=" << t.DefaultFile << "\n";
    return out.str();
}

// Gives every key a value so that a key skipped by the reader shows up as a default.
// DisableSelText is 2 to show that a flag need not be 1 to be true.
const char* const kEveryMainKey =
    "[main]\nProgram=Demo\nCompany=Acme\nSizeX=800\nSizeY=600\nHideBorder=1\nDisableSelText=2\nSimpleEsc=1\n"
    "IconFile=menu.ico\nSoundOver=over.wav\nSoundClick=click.wav\nHandCursor=1\nDefUnAssExtProg=viewer\n"
    "DefUnAssExtParam=-r\nDefNotFoundProg=missing\nScrollStart=3\nScrollStartSpeed=4\nScrollEnd=2\n"
    "ScrollEndSpeed=5\nOnLoadSound=start.wav\nbackground=n.bmp\nbackover=o.jpg\nbackclick=c.bmp\nCustomShape=1\n";

TEST(MainReader, ReadsEachKeyOrItsDefault) {
    struct Case {
        const char* what;
        std::string ini;
        std::function<void(TMainSection&)> set;  // applied to the value of an empty file
    };
    // The empty file compares the reader's fallbacks with the struct's own initial values, so the
    // two sets of defaults cannot drift apart unnoticed.
    const Case cases[] = {
        {"empty file", "", [](TMainSection&) {}},
        {"every key", kEveryMainKey,
         [](TMainSection& m) {
             TMenuSettings& s = m.Settings;
             s.Program = "Demo";
             s.Company = "Acme";
             s.SizeX = 800;
             s.SizeY = 600;
             s.HideBorder = s.DisableSelText = s.SimpleEsc = s.HandCursor = true;
             s.DefUnAssExtProg = "viewer";
             s.DefUnAssExtParam = "-r";
             s.DefNotFoundProg = "missing";
             s.ScrollStart = 3;
             s.ScrollStartSpeed = 4;
             s.ScrollEnd = 2;
             s.ScrollEndSpeed = 5;
             m.IconFile = "menu.ico";
             // Only the section's own field is set. Settings.SoundOver is expected to keep its
             // default, so reading the name does not by itself put it into the settings.
             m.SoundOver = "over.wav";
             m.SoundClick = "click.wav";
             m.OnLoadSound = "start.wav";
             // The order is background, backover, backclick.
             m.Skins = {"n.bmp", "o.jpg", "c.bmp"};
             m.CustomShape = true;
         }},
        {"names in another case, hexadecimal", "[MAIN]\nSIZEX=0x320\nsizey=$258\ncustomshape=7\n",
         [](TMainSection& m) {
             m.Settings.SizeX = 800;
             m.Settings.SizeY = 600;
             m.CustomShape = true;
         }},
        {"no numbers keep the defaults", "[main]\nSizeX=800px\nSizeY=\nHideBorder=yes\nScrollStartSpeed=fast\n",
         [](TMainSection&) {}},
        {"an empty text is a value", "[main]\nProgram=\n", [](TMainSection& m) { m.Settings.Program = ""; }},
    };
    for (const Case& c : cases) {
        // Built afresh for each case, so that no difference carries over to the next.
        TMainSection expected;
        c.set(expected);
        EXPECT_EQ(describe(ReadMain(TIniFile::FromBuffer(c.ini))), describe(expected)) << c.what;
    }
}

// Loading applies [main] in steps; an icon that fails leaves the keys after
// IconFile unread.
TEST(MainReader, SettingsThroughAKeyLeaveTheLaterKeysAtTheirDefaults) {
    const TMainSection m = ReadMain(TIniFile::FromBuffer(kEveryMainKey));
    // Starts from the defaults on purpose: the file also sets SimpleEsc and the scroll values, and
    // those must not show yet.
    TMenuSettings early;
    early.Program = "Demo";
    early.Company = "Acme";
    early.SizeX = 800;
    early.SizeY = 600;
    early.HideBorder = early.DisableSelText = true;
    // The named key is included: DisableSelText is already true while SimpleEsc, read later, is
    // still at its default.
    EXPECT_EQ(describe(m.SettingsThrough(MainKey::DisableSelText)), describe(early));
    early.SimpleEsc = true;
    // Moving on to IconFile adds only SimpleEsc, since the icon's name is kept in the section and
    // not in the settings.
    EXPECT_EQ(describe(m.SettingsThrough(MainKey::IconFile)), describe(early));
    // Going through CustomShape leaves nothing out, so the result equals the full settings.
    EXPECT_EQ(describe(m.SettingsThrough(MainKey::CustomShape)), describe(m.Settings));
}

// --dump-config names the files of [main] from the value the loading read.
TEST(MainReader, GivesEachFileKeysNameAsWritten) {
    const TMainSection m = ReadMain(TIniFile::FromBuffer(kEveryMainKey));
    const std::pair<MainKey, const char*> files[] = {
        {MainKey::Background, "n.bmp"},    {MainKey::Backover, "o.jpg"},      {MainKey::Backclick, "c.bmp"},
        {MainKey::IconFile, "menu.ico"},   {MainKey::SoundOver, "over.wav"}, {MainKey::SoundClick, "click.wav"},
        {MainKey::OnLoadSound, "start.wav"},
    };
    for (const auto& [key, name] : files) EXPECT_EQ(m.FileName(key), name) << KeyOf(key).name;
    // Program has the value Demo in this file, but it names no file, so the answer is empty.
    EXPECT_EQ(m.FileName(MainKey::Program), "");
}

TEST(TextInfoReader, ReadsUpToTheColourThatFails) {
    struct Case {
        const char* what;
        std::string ini;
        std::function<void(TTextInfoSettings&)> set;  // applied to the defaults
        std::optional<TextInfoKey> failedKey;
        const char* message;
    };
    // Left=-1 hides the panel: top is still read, but DefaultFile keeps its default although the
    // file gives one. Left=0 already counts as shown. A colour key that is present but empty is an
    // error and does not fall back to the default.
    const Case cases[] = {
        {"no section", "", [](TTextInfoSettings&) {}, std::nullopt, nullptr},
        {"placed, coloured, with a file",
         "[TextInfo]\nLeft=10\ntop=20\nHeight=30\nWidth=40\nBackGroundColor=clSkyBlue\nFontColor=$00FF00\n"
         "DefaultFile=start.rtf\n",
         [](TTextInfoSettings& t) {
             // The values follow the order of the fields, with height before width. Colours hold
             // blue in the high byte and red in the low one, so clSkyBlue is 0xF0CAA6.
             t = {10, 20, 30, 40, 0xF0CAA6, 0x00FF00, "start.rtf"};
         },
         std::nullopt, nullptr},
        {"at the corner the panel shows", "[textinfo]\nLEFT=0\nTOP=0\nDefaultFile=start.rtf\n",
         [](TTextInfoSettings& t) {
             t.Left = t.Top = 0;
             t.DefaultFile = "start.rtf";
         },
         std::nullopt, nullptr},
        {"a hidden panel reads no file", "[TextInfo]\nLeft=-1\ntop=5\nDefaultFile=start.rtf\n",
         [](TTextInfoSettings& t) { t.Top = 5; }, std::nullopt, nullptr},
        {"a background that is no colour",
         "[TextInfo]\nLeft=10\ntop=20\nBackGroundColor=sky\nFontColor=clRed\nDefaultFile=start.rtf\n",
         [](TTextInfoSettings& t) {
             // Nothing after the failing key is taken over: FontColor=clRed and the file name are
             // valid but stay unread.
             t.Left = 10;
             t.Top = 20;
         },
         TextInfoKey::BackGroundColor, "'sky' is not a valid integer value"},
        {"an empty text colour", "[TextInfo]\nLeft=1\ntop=2\nBackGroundColor=clRed\nFontColor=\nDefaultFile=a.txt\n",
         [](TTextInfoSettings& t) {
             t.Left = 1;
             t.Top = 2;
             // The background was parsed before the text colour failed, so it is kept; pure red is
             // 0x0000FF.
             t.BackGroundColor = 0x0000FF;
         },
         TextInfoKey::FontColor, "'' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        TTextInfoSettings expected;
        c.set(expected);
        // Reading does not throw on a bad colour; the failure comes back as part of the result.
        const TTextInfoRead read = ReadTextInfo(TIniFile::FromBuffer(c.ini));
        EXPECT_EQ(describe(read.Settings), describe(expected)) << c.what;
        EXPECT_EQ(read.FailedKey, c.failedKey) << c.what;
        // Asks at several points whether the stored error is due. It must be thrown at the failing
        // key and nowhere else, so that a caller can apply the earlier settings first.
        for (const TextInfoKey key : {TextInfoKey::Left, TextInfoKey::BackGroundColor, TextInfoKey::FontColor,
                                      TextInfoKey::DefaultFile}) {
            // An empty failedKey equals no key, so in cases without a failure all four must stay
            // quiet.
            if (key != c.failedKey) {
                EXPECT_NO_THROW(read.RaiseAt(key)) << c.what;
                continue;
            }
            try {
                read.RaiseAt(key);
                // Without this line a RaiseAt that returned normally would pass the test.
                ADD_FAILURE() << c.what << ": nothing raised";
            } catch (const ConversionError& e) {
                EXPECT_STREQ(e.what(), c.message) << c.what;
            }
        }
    }
}

}  // namespace
}  // namespace mendrix::test
