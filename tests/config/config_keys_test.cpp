/*
 * Holds the tables of configuration keys against the settings structs and against each other. The
 * first test compares default texts in the tables with the fields of freshly constructed settings
 * objects, so a default changed on one side alone fails. The second checks that the lists of file
 * keys and skins refer to keys typed as file names.
 */
#include "config/config_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "config/colour_names.h"
#include "config/menu_settings.h"
#include "config/text_info.h"

namespace mendrix::test {
namespace {

// What the loading sequence starts from is what the table says a missing
// key stands for.
TEST(ConfigKeys, DefaultsAreTheSettingsTheMenuStartsFrom) {
    const TMenuSettings s;
    // The comparison is one of text, not of value: numbers are written in decimal and flags as 0
    // or 1, so a table default spelled in hexadecimal would fail even with an equal value.
    const std::pair<const char*, std::string> mainValues[] = {
        {"Program", s.Program},
        {"Company", s.Company},
        {"SizeX", std::to_string(s.SizeX)},
        {"SizeY", std::to_string(s.SizeY)},
        {"HideBorder", std::to_string(int(s.HideBorder))},
        {"DisableSelText", std::to_string(int(s.DisableSelText))},
        {"SimpleEsc", std::to_string(int(s.SimpleEsc))},
        {"HandCursor", std::to_string(int(s.HandCursor))},
        {"ScrollStart", std::to_string(s.ScrollStart)},
        {"ScrollStartSpeed", std::to_string(s.ScrollStartSpeed)},
        {"ScrollEnd", std::to_string(s.ScrollEnd)},
        {"ScrollEndSpeed", std::to_string(s.ScrollEndSpeed)},
    };
    for (const auto& [name, value] : mainValues) {
        // Without this flag a name missing from MainKeys() would pass, since no comparison would
        // run for it.
        bool found = false;
        for (const ConfigKey& k : MainKeys())
            if (std::string(k.name) == name) {
                found = true;
                EXPECT_EQ(k.defaultValue, value) << name;
            }
        EXPECT_TRUE(found) << name;
    }
    const TTextInfoSettings t;
    for (const ConfigKey& k : TextInfoKeys()) {
        const std::string name = k.name;
        if (name == "Left") {
            EXPECT_EQ(k.defaultValue, std::to_string(t.Left));
        } else if (name == "top") {
            EXPECT_EQ(k.defaultValue, std::to_string(t.Top));
        } else if (name == "BackGroundColor") {
            // Colours are compared after parsing, so the table may spell them in whatever form
            // ParseColorText accepts.
            EXPECT_EQ(ParseColorText(k.defaultValue), t.BackGroundColor);
        } else if (name == "FontColor") {
            EXPECT_EQ(ParseColorText(k.defaultValue), t.FontColor);
        }
    }
}

TEST(ConfigKeys, FileKeysAndSkinsAreKeysOfTheirSections) {
    for (const MainKey key : MainFileKeys()) EXPECT_EQ(KeyOf(key).type, KeyType::FileName) << KeyOf(key).name;
    for (const ButtonKey key : ButtonFileKeys()) EXPECT_EQ(KeyOf(key).type, KeyType::FileName) << KeyOf(key).name;
    for (const SkinKey& skin : SkinKeys()) {
        // Compares the characters of the names, not the pointers.
        EXPECT_STREQ(skin.name, KeyOf(skin.key).name);
        EXPECT_EQ(KeyOf(skin.key).type, KeyType::FileName) << skin.name;
    }
}

}  // namespace
}  // namespace mendrix::test
