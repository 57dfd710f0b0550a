// The demo disc that `make demo` shows: every file its configuration names is
// there, and its pictures were drawn for the button layout it gives.
#include "support/temp_dir.h"

#include <QImage>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>

namespace mendrix::test {
namespace {

// Built from the source folder fixed at compile time, so the tests work from whatever folder they
// are run in.
const std::filesystem::path kDisc = std::filesystem::path(MENDRIX_SOURCE_DIR) / "demo";

using Ini = std::map<std::string, std::map<std::string, std::string>>;

// Enough of the INI form for the demo's own file, which uses one spelling per key.
Ini readDemoIni() {
    Ini ini;
    std::istringstream lines(readFile(kDisc / "mendrix.ini"));
    std::string line, section;
    // A key may not begin with a semicolon, which skips comment lines. The line is split at its
    // first equals sign, and blanks or a carriage return at the end are dropped: "Left=24 " gives
    // the key "Left" and the value "24".
    const std::regex header(R"(^\[(.+)\]\s*$)"), entry(R"(^([^;=][^=]*)=(.*?)\s*$)");
    std::smatch m;
    while (std::getline(lines, line)) {
        // The matches point into line, so they are copied out before the next getline overwrites
        // it. If a key is repeated in a section, the last value stays.
        if (std::regex_match(line, m, header)) section = m[1];
        else if (std::regex_match(line, m, entry)) ini[section][m[1]] = m[2];
    }
    return ini;
}

// A picture that fails to load comes back as a null image of size 0 by 0, which the size check in
// the skin test catches.
QImage picture(const std::string& name) { return QImage(QString::fromStdString((kDisc / name).string())); }

TEST(DemoDisc, EveryFileItNamesIsThere) {
    const Ini ini = readDemoIni();
    std::vector<std::string> names;
    // at() throws for a missing key, so a name dropped from the configuration fails the test
    // instead of being passed over.
    for (const char* key : {"background", "backover", "backclick", "IconFile", "SoundOver", "SoundClick", "OnLoadSound"})
        names.push_back(ini.at("main").at(key));
    names.push_back(ini.at("TextInfo").at("DefaultFile"));
    for (const auto& [section, keys] : ini) {
        if (section.rfind("Button#", 0) != 0) continue;
        names.push_back(keys.at("LoadInfo"));
        // Only RUN is taken to name a file of the disc here; the Params of another action are not
        // checked.
        if (keys.at("Action") == "RUN") names.push_back(keys.at("Params"));
    }
    for (const auto& name : names) EXPECT_TRUE(std::filesystem::is_regular_file(kDisc / name)) << name;
    EXPECT_TRUE(std::filesystem::is_regular_file(kDisc / "splash.bmp"));
}

TEST(DemoDisc, TheSkinsDifferExactlyInsideTheButtons) {
    const Ini ini = readDemoIni();
    const auto& main = ini.at("main");
    const QSize size(std::stoi(main.at("SizeX")), std::stoi(main.at("SizeY")));
    const QImage normal = picture(main.at("background"));
    const QImage over = picture(main.at("backover"));
    const QImage pressed = picture(main.at("backclick"));
    // Must hold before the comparisons below, which cut and overwrite the same rectangles in each
    // picture.
    for (const QImage* skin : {&normal, &over, &pressed}) ASSERT_EQ(skin->size(), size);

    std::vector<QRect> buttons;
    for (const auto& [section, keys] : ini)
        if (section.rfind("Button#", 0) == 0)
            buttons.emplace_back(std::stoi(keys.at("Left")), std::stoi(keys.at("top")), std::stoi(keys.at("Width")),
                                 std::stoi(keys.at("Height")));
    // Without this count, a configuration whose buttons were not found would pass the loops below
    // without comparing anything.
    ASSERT_EQ(buttons.size(), 6u);
    for (const QRect& button : buttons) {
        EXPECT_NE(over.copy(button), pressed.copy(button)) << "button at " << button.y();
        // QImage treats pictures of different formats as unequal, so without the conversion this
        // check would pass even if the button looked the same in both.
        EXPECT_NE(over.copy(button), normal.copy(button).convertToFormat(over.format())) << "button at " << button.y();
    }
    // Outside the buttons the two lossless skins are the same picture.
    QImage overOutside = over, pressedOutside = pressed;
    // Paints the buttons alike in both copies, so that only differences outside them remain.
    // QRect's right and bottom are the last pixels inside, hence the <= bounds: Left 24 and Width
    // 200 cover x 24 to 223.
    for (const QRect& button : buttons) {
        for (QImage* image : {&overOutside, &pressedOutside})
            for (int y = button.top(); y <= button.bottom(); ++y)
                for (int x = button.left(); x <= button.right(); ++x) image->setPixel(x, y, 0);
    }
    EXPECT_EQ(overOutside, pressedOutside);
}

}  // namespace
}  // namespace mendrix::test
