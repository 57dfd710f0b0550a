// Every key the configuration file may hold, in one table: its section, its
// spelling as the reader looks it up, what its value is, and its default.
// The loading sequence, --check, --preview, --dump-config, --watch, the key
// spelling check and the skin prefetch all take their key names from here.
#pragma once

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
};

// The keys of one section kind, in the order the loading sequence reads them.
std::span<const ConfigKey> MainKeys();
std::span<const ConfigKey> ButtonKeys();
std::span<const ConfigKey> TextInfoKeys();

// The keys of [main] and [TextInfo] as the readers name them, in the order
// of MainKeys() and TextInfoKeys(): a later key compares greater.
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
enum class TextInfoKey { Left, Top, Height, Width, BackGroundColor, FontColor, DefaultFile };

const ConfigKey& KeyOf(MainKey key);
const ConfigKey& KeyOf(TextInfoKey key);

// The three skin pictures of [main] with the caption of the box that
// reports one missing, in loading order: normal, over, clicked.
struct SkinKey {
    MainKey key;
    const char* name;
    const char* missingCaption;
};
std::span<const SkinKey> SkinKeys();

// The [main] keys that name a file (the skins, the icon and the sounds).
std::span<const char* const> MainFileKeys();

// The button keys that name a file.
std::span<const char* const> ButtonFileKeys();

}  // namespace mendrix
