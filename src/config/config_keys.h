// Every key the configuration file may hold, in one table: its section, its
// spelling as the reader looks it up, what its value is, and its default.
// The loading sequence, --check, --preview, --dump-config, --watch, the key
// spelling check and the skin prefetch all take their key names from here.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace mendrix {

enum class KeyType {
    Text,
    Integer,   // 32-bit signed, decimal or $hex
    Flag,      // an integer, nonzero for true
    Colour,    // a colour name or a whole number
    FileName,  // relative to the configuration file's folder
};

struct ConfigKey {
    const char* section;  // "main", "Button#n" for every button, "TextInfo", "CustomPoints"
    const char* name;
    KeyType type;
    const char* defaultValue;  // as written in a file; "" for none
    size_t limit = 0;          // characters a text keeps; 0: the file reader's own limit
};

// The keys of one section kind, in the order the loading sequence reads them.
std::span<const ConfigKey> MainKeys();
std::span<const ConfigKey> ButtonKeys();
std::span<const ConfigKey> TextInfoKeys();
// x and y, each followed by the number of its point: x0, y0 to x99, y99.
std::span<const ConfigKey> CustomPointKeys();

// The keys of each section kind as the readers name them, in the order of
// their list above: a later key compares greater.
enum class MainKey {
    Program,
    Company,
    SizeX,
    SizeY,
    HideBorder,
    DisableSelText,
    SimpleEsc,
    IconFile,
    SoundOver,
    SoundClick,
    HandCursor,
    DefUnAssExtProg,
    DefUnAssExtParam,
    DefNotFoundProg,
    ScrollStart,
    ScrollStartSpeed,
    ScrollEnd,
    ScrollEndSpeed,
    OnLoadSound,
    Background,
    Backover,
    Backclick,
    CustomShape,
};
enum class ButtonKey {
    Action,
    Left,
    Top,
    Height,
    Width,
    Name,
    Params,
    LoadInfo,
    ShellRunAction,
    ShellRunParams,
    ShellRunPath,
    SoundOver,
    SoundClick,
    UnAssExt,
    OnNotFound,
};
enum class TextInfoKey { Left, Top, Height, Width, BackGroundColor, FontColor, DefaultFile };
enum class PointKey { X, Y };

const ConfigKey& KeyOf(MainKey key);
const ConfigKey& KeyOf(ButtonKey key);
const ConfigKey& KeyOf(TextInfoKey key);
const ConfigKey& KeyOf(PointKey key);

// The section of a button: the prefix and the index in decimal, without
// leading zeros.
constexpr const char* kButtonSectionPrefix = "Button#";
std::string ButtonSection(int index);

// A key of the table as a file spells it: a button key in the section of
// one button, a point key with the number of one point.
struct KeyAt {
    const ConfigKey& entry;
    std::string section;
    std::string name;
};
KeyAt ButtonKeyAt(const ConfigKey& entry, int index);
KeyAt KeyOf(ButtonKey key, int index);
KeyAt KeyOf(PointKey key, int point);

// The three skin pictures of [main] with the caption of the box that
// reports one missing, in loading order: normal, over, clicked.
struct SkinKey {
    MainKey key;
    const char* name;
    const char* missingCaption;
};
std::span<const SkinKey> SkinKeys();

// The [main] keys that name a file (the skins, the icon and the sounds).
std::span<const MainKey> MainFileKeys();

// The button keys that name a file.
std::span<const ButtonKey> ButtonFileKeys();

}  // namespace mendrix
