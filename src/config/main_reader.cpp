/*
 * Reads section [main] into a TMainSection, driven by tables that pair a key with the settings
 * member it fills. ReadMain takes everything in one pass; SettingsThrough then uses the same
 * tables to rebuild the settings as they stood part-way through loading.
 */
#include "config/main_reader.h"

#include "config/key_reads.h"

namespace mendrix {

namespace {

// The member pointer lets one loop read a whole group of settings, and another reset it.
template <class T>
struct Field {
    MainKey key;
    T TMenuSettings::*member;
};

// A setting listed in none of the three tables is neither read by ReadMain nor reset by
// SettingsThrough.
constexpr Field<std::string> kTexts[] = {
    {MainKey::Program, &TMenuSettings::Program},
    {MainKey::Company, &TMenuSettings::Company},
    {MainKey::DefUnAssExtProg, &TMenuSettings::DefUnAssExtProg},
    {MainKey::DefUnAssExtParam, &TMenuSettings::DefUnAssExtParam},
    {MainKey::DefNotFoundProg, &TMenuSettings::DefNotFoundProg},
};
constexpr Field<int32_t> kIntegers[] = {
    {MainKey::SizeX, &TMenuSettings::SizeX},
    {MainKey::SizeY, &TMenuSettings::SizeY},
    {MainKey::ScrollStart, &TMenuSettings::ScrollStart},
    {MainKey::ScrollStartSpeed, &TMenuSettings::ScrollStartSpeed},
    {MainKey::ScrollEnd, &TMenuSettings::ScrollEnd},
    {MainKey::ScrollEndSpeed, &TMenuSettings::ScrollEndSpeed},
};
constexpr Field<bool> kFlags[] = {
    {MainKey::HideBorder, &TMenuSettings::HideBorder},
    {MainKey::DisableSelText, &TMenuSettings::DisableSelText},
    {MainKey::SimpleEsc, &TMenuSettings::SimpleEsc},
    {MainKey::HandCursor, &TMenuSettings::HandCursor},
};

}  // namespace

TMainSection ReadMain(const TIniFile& ini) {
    TMainSection m;
    TMenuSettings& s = m.Settings;
    for (const auto& f : kTexts) s.*f.member = ReadText(ini, KeyOf(f.key));
    for (const auto& f : kIntegers) s.*f.member = ReadInteger(ini, KeyOf(f.key));
    for (const auto& f : kFlags) s.*f.member = ReadFlag(ini, KeyOf(f.key));
    m.IconFile = ReadText(ini, KeyOf(MainKey::IconFile));
    m.SoundOver = ReadText(ini, KeyOf(MainKey::SoundOver));
    m.SoundClick = ReadText(ini, KeyOf(MainKey::SoundClick));
    m.OnLoadSound = ReadText(ini, KeyOf(MainKey::OnLoadSound));
    for (size_t i = 0; i < m.Skins.size(); ++i) m.Skins[i] = ReadText(ini, KeyOf(SkinKeys()[i].key));
    m.CustomShape = ReadFlag(ini, KeyOf(MainKey::CustomShape));
    return m;
}

TMenuSettings TMainSection::SettingsThrough(MainKey last) const {
    TMenuSettings s = Settings;
    // These defaults come from the member initialisers, not the key table; the two must agree for
    // a reset key to look like an absent one.
    const TMenuSettings unread;
    const auto reset = [&](const auto& fields) {
        // Key order is loading order: with SizeY as last, HideBorder goes back to its default
        // while SizeX keeps the value read.
        for (const auto& f : fields)
            if (f.key > last) s.*f.member = unread.*f.member;
    };
    reset(kTexts);
    reset(kIntegers);
    reset(kFlags);
    return s;
}

const std::string& TMainSection::FileName(MainKey key) const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::string none;
    // The skins are matched through SkinKeys, so the switch has no cases for them.
    for (size_t i = 0; i < Skins.size(); ++i)
        if (SkinKeys()[i].key == key) return Skins[i];
    switch (key) {
        case MainKey::IconFile: return IconFile;
        case MainKey::SoundOver: return SoundOver;
        case MainKey::SoundClick: return SoundClick;
        case MainKey::OnLoadSound: return OnLoadSound;
        default: return none;
    }
}

}  // namespace mendrix
