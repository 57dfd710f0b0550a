#include "config/button_reader.h"

#include "config/text_encoding.h"

namespace mendrix {

namespace {

constexpr size_t kNameCapacity = 40;
constexpr size_t kActionCapacity = 16;
constexpr size_t kTextCapacity = 200;

}  // namespace

std::string ApplyDriveRule(const std::string& value, const std::string& discDrive) {
    // The value is already cut, so only its first byte and its length matter;
    // a backslash is a whole character in UTF-8.
    if (value.size() < 2 || value[0] != '\\') return value;
    return CutCharacters(discDrive + value, kTextCapacity);
}

void ReadButtons(const TIniFile& ini, const std::string& discDrive, TButtonTable& table,
                 uint8_t& buttonCount) {
    int highest = 0;
    DescriptionStore descriptions;
    for (int i = 0; i < kButtonSlots; ++i) {
        const std::string section = "Button#" + std::to_string(i);
        const auto text = [&](const char* key, size_t capacity) {
            return CutCharacters(ini.ReadString(section, key, ""), capacity);
        };
        TActionButton& b = table[i];
        b = TActionButton{};
        b.Action = CutCharacters(AsciiUpper(ini.ReadString(section, "Action", "")), kActionCapacity);
        if (b.Action.empty()) continue;
        b.Defined = true;
        b.Left = ini.ReadInteger(section, "Left", -1);
        b.Top = ini.ReadInteger(section, "top", -1);
        b.Height = ini.ReadInteger(section, "Height", 0);
        b.Width = ini.ReadInteger(section, "Width", 0);
        b.Name = text("Name", kNameCapacity);
        b.Params = ApplyDriveRule(text("Params", kTextCapacity), discDrive);
        b.InfoText = descriptions.Find(ini.ReadString(section, "LoadInfo", ""));
        if (b.Action.find("RUN") != std::string::npos) {
            b.ShellRunAction = text("ShellRunAction", kTextCapacity);
            b.ShellRunParams = text("ShellRunParams", kTextCapacity);
            b.ShellRunPath = ApplyDriveRule(text("ShellRunPath", kTextCapacity), discDrive);
        }
        b.SoundOver = text("SoundOver", kTextCapacity);
        b.SoundClick = text("SoundClick", kTextCapacity);
        b.UnAssExt = text("UnAssExt", kTextCapacity);
        b.OnNotFound = text("OnNotFound", kTextCapacity);
        highest = i;
    }
    buttonCount = static_cast<uint8_t>(highest + 1);
}

}  // namespace mendrix
