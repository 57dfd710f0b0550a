/*
 * Holds the tables of configuration keys, with the section, spelling, type and default text of
 * each. Every table is written with its enumerators beside the keys, checked for order at compile
 * time, then stripped to a plain array that KeyOf indexes by enumerator. Overloads taking a number
 * turn a table entry into the key of one button or one shape point. Separate lists pick out the
 * skin pictures and the keys that name files.
 */
#include "config/config_keys.h"

#include <array>

namespace mendrix {

namespace {

// A key with the name the readers know it by; each table lists its keys in
// the order of their names, which the checks below hold it to.
template <class Id>
struct Named {
    // Used only by the order check and dropped by keysOf; it also shows a reader which enumerator
    // the row belongs to.
    Id id;
    ConfigKey key;
};

// True when each row stands at the position its enumerator's value gives. With SizeY written
// before SizeX, position 2 would hold the value 3 and the build would stop. Only the rows present
// are checked, so a new last enumerator needs its row added by hand.
template <class Id, size_t N>
constexpr bool inNameOrder(const std::array<Named<Id>, N>& table) {
    for (size_t i = 0; i < N; ++i)
        if (static_cast<size_t>(table[i].id) != i) return false;
    return true;
}

// Copies the keys in table order, so an enumerator's value becomes the index of its key.
template <class Id, size_t N>
constexpr std::array<ConfigKey, N> keysOf(const std::array<Named<Id>, N>& table) {
    std::array<ConfigKey, N> keys{};
    for (size_t i = 0; i < N; ++i) keys[i] = table[i].key;
    return keys;
}

// Defaults are given as text, as they would stand in the file, whatever the type of the key. A row
// inserted here must take the same place in the MainKey enumeration.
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

// "Button#n" only fills the section field: the real section depends on the button's number and is
// put in by ButtonKeyAt. The limit is a number of characters; keys without one leave it at 0.
constexpr ConfigKey button(const char* name, KeyType type, const char* defaultValue, size_t limit = 0) {
    return ConfigKey{"Button#n", name, type, defaultValue, limit};
}

// The limits match the lengths noted in TActionButton. The one for Params is also what
// ApplyDriveRule cuts to after adding the drive, for ShellRunPath as well, so those two limits
// have to stay equal.
constexpr std::array kButtonNamed{
    Named<ButtonKey>{ButtonKey::Action, button("Action", KeyType::Text, "", 16)},
    Named<ButtonKey>{ButtonKey::Left, button("Left", KeyType::Integer, "-1")},
    Named<ButtonKey>{ButtonKey::Top, button("top", KeyType::Integer, "-1")},
    Named<ButtonKey>{ButtonKey::Height, button("Height", KeyType::Integer, "0")},
    Named<ButtonKey>{ButtonKey::Width, button("Width", KeyType::Integer, "0")},
    Named<ButtonKey>{ButtonKey::Name, button("Name", KeyType::Text, "", 40)},
    Named<ButtonKey>{ButtonKey::Params, button("Params", KeyType::Text, "", 200)},
    Named<ButtonKey>{ButtonKey::LoadInfo, button("LoadInfo", KeyType::FileName, "")},
    Named<ButtonKey>{ButtonKey::ShellRunAction, button("ShellRunAction", KeyType::Text, "", 200)},
    Named<ButtonKey>{ButtonKey::ShellRunParams, button("ShellRunParams", KeyType::Text, "", 200)},
    Named<ButtonKey>{ButtonKey::ShellRunPath, button("ShellRunPath", KeyType::Text, "", 200)},
    Named<ButtonKey>{ButtonKey::SoundOver, button("SoundOver", KeyType::FileName, "", 200)},
    Named<ButtonKey>{ButtonKey::SoundClick, button("SoundClick", KeyType::FileName, "", 200)},
    Named<ButtonKey>{ButtonKey::UnAssExt, button("UnAssExt", KeyType::Text, "", 200)},
    Named<ButtonKey>{ButtonKey::OnNotFound, button("OnNotFound", KeyType::Text, "", 200)},
};

static_assert(inNameOrder(kButtonNamed));
constexpr auto kButton = keysOf(kButtonNamed);

// The colour defaults are names and must stay among those ColourOfName knows.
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

// The names are only the beginnings of the real keys; KeyOf with a point number completes them.
constexpr std::array kPointNamed{
    Named<PointKey>{PointKey::X, {"CustomPoints", "x", KeyType::Integer, "-999"}},
    Named<PointKey>{PointKey::Y, {"CustomPoints", "y", KeyType::Integer, "0"}},
};

static_assert(inNameOrder(kPointNamed));
constexpr auto kPoints = keysOf(kPointNamed);

// Takes the spelling from kMain, so the name of a skin key is written in one place only. This is
// why kMain has to be defined above.
constexpr SkinKey skin(MainKey key, const char* missingCaption) {
    return SkinKey{key, kMain[static_cast<size_t>(key)].name, missingCaption};
}

constexpr std::array kSkins{
    skin(MainKey::Background, "Background file not Found"),
    skin(MainKey::Backover, "OVER Background file not Found"),
    skin(MainKey::Backclick, "Clicked Background file not Found"),
};

// WatchedFiles goes through this list, so a new main key that names a file must be added here too,
// or a change to that file goes unnoticed. The type FileName alone does not put a key on the list.
constexpr std::array kMainFiles{MainKey::Background, MainKey::Backover,  MainKey::Backclick,  MainKey::IconFile,
                                MainKey::SoundOver,  MainKey::SoundClick, MainKey::OnLoadSound};
// The same holds for buttons: WatchedFiles reads these keys for each button that has an Action.
constexpr std::array kButtonFiles{ButtonKey::LoadInfo, ButtonKey::SoundOver, ButtonKey::SoundClick};

}  // namespace

// The spans point into constant arrays that last as long as the program, so callers may keep them.
std::span<const ConfigKey> MainKeys() { return kMain; }
std::span<const ConfigKey> ButtonKeys() { return kButton; }
std::span<const ConfigKey> TextInfoKeys() { return kTextInfo; }
std::span<const ConfigKey> CustomPointKeys() { return kPoints; }
// A plain index without a range check. The order checks on the tables are what make the
// enumerator's value the right position, here and in the three overloads below.
const ConfigKey& KeyOf(MainKey key) { return kMain[static_cast<size_t>(key)]; }
const ConfigKey& KeyOf(ButtonKey key) { return kButton[static_cast<size_t>(key)]; }
const ConfigKey& KeyOf(TextInfoKey key) { return kTextInfo[static_cast<size_t>(key)]; }
const ConfigKey& KeyOf(PointKey key) { return kPoints[static_cast<size_t>(key)]; }

// The number is written without leading zeros: 5 gives the section of button 5 as Button#5. The
// index is not checked against kButtonSlots.
std::string ButtonSection(int index) { return kButtonSectionPrefix + std::to_string(index); }

// Replaces the section and keeps the name, so one table entry with its type, default and limit
// serves all the buttons.
KeyAt ButtonKeyAt(const ConfigKey& entry, int index) { return KeyAt{entry, ButtonSection(index), entry.name}; }
KeyAt KeyOf(ButtonKey key, int index) { return ButtonKeyAt(KeyOf(key), index); }
// The other way round from buttons: the section stays and the number goes into the name, so X with
// point 3 gives x3 in CustomPoints.
KeyAt KeyOf(PointKey key, int point) {
    const ConfigKey& entry = KeyOf(key);
    return KeyAt{entry, entry.section, entry.name + std::to_string(point)};
}

std::span<const SkinKey> SkinKeys() { return kSkins; }
std::span<const MainKey> MainFileKeys() { return kMainFiles; }
std::span<const ButtonKey> ButtonFileKeys() { return kButtonFiles; }

}  // namespace mendrix
