#include "config/config_keys.h"

#include <array>

namespace mendrix {

namespace {

// A key with the name the readers know it by; each table lists its keys in
// the order of their names, which the checks below hold it to.
template <class Id>
struct Named {
    Id id;
    ConfigKey key;
};

template <class Id, size_t N>
constexpr bool inNameOrder(const std::array<Named<Id>, N>& table) {
    for (size_t i = 0; i < N; ++i)
        if (static_cast<size_t>(table[i].id) != i) return false;
    return true;
}

template <class Id, size_t N>
constexpr std::array<ConfigKey, N> keysOf(const std::array<Named<Id>, N>& table) {
    std::array<ConfigKey, N> keys{};
    for (size_t i = 0; i < N; ++i) keys[i] = table[i].key;
    return keys;
}

constexpr std::array kMainNamed{
    Named<MainKey>{MainKey::Program, {"main", "Program", KeyType::Text, "-=Qel=- CD Mendrix"}},
    Named<MainKey>{MainKey::Company, {"main", "Company", KeyType::Text, ""}},
    Named<MainKey>{MainKey::SizeX, {"main", "SizeX", KeyType::Integer, "640"}},
    Named<MainKey>{MainKey::SizeY, {"main", "SizeY", KeyType::Integer, "460"}},
    Named<MainKey>{MainKey::HideBorder, {"main", "HideBorder", KeyType::Flag, "0"}},
    Named<MainKey>{MainKey::DisableSelText, {"main", "DisableSelText", KeyType::Flag, "0"}},
    Named<MainKey>{MainKey::SimpleEsc, {"main", "SimpleEsc", KeyType::Flag, "0"}},
    Named<MainKey>{MainKey::IconFile, {"main", "IconFile", KeyType::FileName, ""}},
    Named<MainKey>{MainKey::SoundOver, {"main", "SoundOver", KeyType::FileName, ""}},
    Named<MainKey>{MainKey::SoundClick, {"main", "SoundClick", KeyType::FileName, ""}},
    Named<MainKey>{MainKey::HandCursor, {"main", "HandCursor", KeyType::Flag, "0"}},
    Named<MainKey>{MainKey::DefUnAssExtProg, {"main", "DefUnAssExtProg", KeyType::Text, ""}},
    Named<MainKey>{MainKey::DefUnAssExtParam, {"main", "DefUnAssExtParam", KeyType::Text, ""}},
    Named<MainKey>{MainKey::DefNotFoundProg, {"main", "DefNotFoundProg", KeyType::Text, ""}},
    Named<MainKey>{MainKey::ScrollStart, {"main", "ScrollStart", KeyType::Integer, "0"}},
    Named<MainKey>{MainKey::ScrollStartSpeed, {"main", "ScrollStartSpeed", KeyType::Integer, "1"}},
    Named<MainKey>{MainKey::ScrollEnd, {"main", "ScrollEnd", KeyType::Integer, "0"}},
    Named<MainKey>{MainKey::ScrollEndSpeed, {"main", "ScrollEndSpeed", KeyType::Integer, "1"}},
    Named<MainKey>{MainKey::OnLoadSound, {"main", "OnLoadSound", KeyType::FileName, ""}},
    Named<MainKey>{MainKey::Background, {"main", "background", KeyType::FileName, ""}},
    Named<MainKey>{MainKey::Backover, {"main", "backover", KeyType::FileName, ""}},
    Named<MainKey>{MainKey::Backclick, {"main", "backclick", KeyType::FileName, ""}},
    Named<MainKey>{MainKey::CustomShape, {"main", "CustomShape", KeyType::Flag, "0"}},
};

static_assert(inNameOrder(kMainNamed));
constexpr auto kMain = keysOf(kMainNamed);

constexpr std::array kButton{
    ConfigKey{"Button#n", "Action", KeyType::Text, ""},
    ConfigKey{"Button#n", "Left", KeyType::Integer, "-1"},
    ConfigKey{"Button#n", "top", KeyType::Integer, "-1"},
    ConfigKey{"Button#n", "Height", KeyType::Integer, "0"},
    ConfigKey{"Button#n", "Width", KeyType::Integer, "0"},
    ConfigKey{"Button#n", "Name", KeyType::Text, ""},
    ConfigKey{"Button#n", "Params", KeyType::Text, ""},
    ConfigKey{"Button#n", "LoadInfo", KeyType::FileName, ""},
    ConfigKey{"Button#n", "ShellRunAction", KeyType::Text, ""},
    ConfigKey{"Button#n", "ShellRunParams", KeyType::Text, ""},
    ConfigKey{"Button#n", "ShellRunPath", KeyType::Text, ""},
    ConfigKey{"Button#n", "SoundOver", KeyType::FileName, ""},
    ConfigKey{"Button#n", "SoundClick", KeyType::FileName, ""},
    ConfigKey{"Button#n", "UnAssExt", KeyType::Text, ""},
    ConfigKey{"Button#n", "OnNotFound", KeyType::Text, ""},
};

constexpr std::array kTextInfoNamed{
    Named<TextInfoKey>{TextInfoKey::Left, {"TextInfo", "Left", KeyType::Integer, "-1"}},
    Named<TextInfoKey>{TextInfoKey::Top, {"TextInfo", "top", KeyType::Integer, "-1"}},
    Named<TextInfoKey>{TextInfoKey::Height, {"TextInfo", "Height", KeyType::Integer, "-1"}},
    Named<TextInfoKey>{TextInfoKey::Width, {"TextInfo", "Width", KeyType::Integer, "-1"}},
    Named<TextInfoKey>{TextInfoKey::BackGroundColor, {"TextInfo", "BackGroundColor", KeyType::Colour, "clWindow"}},
    Named<TextInfoKey>{TextInfoKey::FontColor, {"TextInfo", "FontColor", KeyType::Colour, "clWindowText"}},
    Named<TextInfoKey>{TextInfoKey::DefaultFile, {"TextInfo", "DefaultFile", KeyType::FileName, ""}},
};

static_assert(inNameOrder(kTextInfoNamed));
constexpr auto kTextInfo = keysOf(kTextInfoNamed);

constexpr SkinKey skin(MainKey key, const char* missingCaption) {
    return SkinKey{key, kMain[static_cast<size_t>(key)].name, missingCaption};
}

constexpr std::array kSkins{
    skin(MainKey::Background, "Background file not Found"),
    skin(MainKey::Backover, "OVER Background file not Found"),
    skin(MainKey::Backclick, "Clicked Background file not Found"),
};

constexpr std::array<const char*, 7> kMainFiles{"background", "backover",   "backclick",  "IconFile",
                                                "SoundOver",  "SoundClick", "OnLoadSound"};
constexpr std::array<const char*, 3> kButtonFiles{"LoadInfo", "SoundOver", "SoundClick"};

}  // namespace

std::span<const ConfigKey> MainKeys() { return kMain; }
std::span<const ConfigKey> ButtonKeys() { return kButton; }
std::span<const ConfigKey> TextInfoKeys() { return kTextInfo; }
const ConfigKey& KeyOf(MainKey key) { return kMain[static_cast<size_t>(key)]; }
const ConfigKey& KeyOf(TextInfoKey key) { return kTextInfo[static_cast<size_t>(key)]; }
std::span<const SkinKey> SkinKeys() { return kSkins; }
std::span<const char* const> MainFileKeys() { return kMainFiles; }
std::span<const char* const> ButtonFileKeys() { return kButtonFiles; }

}  // namespace mendrix
