/*
 * Fills the button table from the configuration, slot by slot. A button exists only when its
 * Action is not empty; other slots keep their defaults. Gaps between defined buttons are allowed.
 */
#include "config/button_reader.h"

#include "config/config_keys.h"
#include "config/key_reads.h"
#include "config/text_encoding.h"

namespace mendrix {

std::string ApplyDriveRule(const std::string& value, const std::string& discDrive) {
    // The value is already cut, so only its first byte and its length matter;
    // a backslash is a whole character in UTF-8. Params and ShellRunPath
    // keep the same number of characters.
    if (value.size() < 2 || value[0] != '\\') return value;
    // The cut comes after the drive is added, so a long drive prefix pushes characters off the end
    // of the value.
    return CutCharacters(discDrive + value, KeyOf(ButtonKey::Params).limit);
}

TButtons ReadButtons(const TIniFile& ini, const std::string& discDrive) {
    TButtons buttons;
    int highest = 0;
    // Lives across the whole loop, so that buttons naming the same file can share one description.
    DescriptionStore descriptions;
    for (int i = 0; i < kButtonSlots; ++i) {
        const auto text = [&](ButtonKey key) { return ReadText(ini, KeyOf(key, i)); };
        TActionButton& b = buttons.Table[i];
        b.Action = AsciiUpper(text(ButtonKey::Action));
        if (b.Action.empty()) continue;
        b.Defined = true;
        b.Left = ReadInteger(ini, KeyOf(ButtonKey::Left, i));
        b.Top = ReadInteger(ini, KeyOf(ButtonKey::Top, i));
        b.Height = ReadInteger(ini, KeyOf(ButtonKey::Height, i));
        b.Width = ReadInteger(ini, KeyOf(ButtonKey::Width, i));
        b.Name = text(ButtonKey::Name);
        b.Params = ApplyDriveRule(text(ButtonKey::Params), discDrive);
        b.InfoText = descriptions.Find(text(ButtonKey::LoadInfo));
        // Action is already in upper case, and RUN may stand anywhere in it. Other buttons leave
        // the three ShellRun fields empty.
        if (b.Action.find("RUN") != std::string::npos) {
            b.ShellRunAction = text(ButtonKey::ShellRunAction);
            b.ShellRunParams = text(ButtonKey::ShellRunParams);
            b.ShellRunPath = ApplyDriveRule(text(ButtonKey::ShellRunPath), discDrive);
        }
        b.SoundOver = text(ButtonKey::SoundOver);
        b.SoundClick = text(ButtonKey::SoundClick);
        b.UnAssExt = text(ButtonKey::UnAssExt);
        b.OnNotFound = text(ButtonKey::OnNotFound);
        highest = i;
    }
    // With buttons 0 and 5 defined this gives 6. The largest possible value, 101, fits the byte.
    buttons.Count = static_cast<uint8_t>(highest + 1);
    return buttons;
}

}  // namespace mendrix
