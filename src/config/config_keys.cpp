#include "config/config_keys.h"

#include <array>

namespace mendrix {

namespace {

constexpr std::array kMain{
    ConfigKey{"main", "Program", KeyType::Text, "-=Qel=- CD Mendrix"},
    ConfigKey{"main", "Company", KeyType::Text, ""},
    ConfigKey{"main", "SizeX", KeyType::Integer, "640"},
    ConfigKey{"main", "SizeY", KeyType::Integer, "460"},
    ConfigKey{"main", "HideBorder", KeyType::Flag, "0"},
    ConfigKey{"main", "DisableSelText", KeyType::Flag, "0"},
    ConfigKey{"main", "SimpleEsc", KeyType::Flag, "0"},
    ConfigKey{"main", "IconFile", KeyType::FileName, ""},
    ConfigKey{"main", "SoundOver", KeyType::FileName, ""},
    ConfigKey{"main", "SoundClick", KeyType::FileName, ""},
    ConfigKey{"main", "HandCursor", KeyType::Flag, "0"},
    ConfigKey{"main", "DefUnAssExtProg", KeyType::Text, ""},
    ConfigKey{"main", "DefUnAssExtParam", KeyType::Text, ""},
    ConfigKey{"main", "DefNotFoundProg", KeyType::Text, ""},
    ConfigKey{"main", "ScrollStart", KeyType::Integer, "0"},
    ConfigKey{"main", "ScrollStartSpeed", KeyType::Integer, "1"},
    ConfigKey{"main", "ScrollEnd", KeyType::Integer, "0"},
    ConfigKey{"main", "ScrollEndSpeed", KeyType::Integer, "1"},
    ConfigKey{"main", "OnLoadSound", KeyType::FileName, ""},
    ConfigKey{"main", "background", KeyType::FileName, ""},
    ConfigKey{"main", "backover", KeyType::FileName, ""},
    ConfigKey{"main", "backclick", KeyType::FileName, ""},
    ConfigKey{"main", "CustomShape", KeyType::Flag, "0"},
};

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

constexpr std::array kTextInfo{
    ConfigKey{"TextInfo", "Left", KeyType::Integer, "-1"},
    ConfigKey{"TextInfo", "top", KeyType::Integer, "-1"},
    ConfigKey{"TextInfo", "Height", KeyType::Integer, "-1"},
    ConfigKey{"TextInfo", "Width", KeyType::Integer, "-1"},
    ConfigKey{"TextInfo", "BackGroundColor", KeyType::Colour, "clWindow"},
    ConfigKey{"TextInfo", "FontColor", KeyType::Colour, "clWindowText"},
    ConfigKey{"TextInfo", "DefaultFile", KeyType::FileName, ""},
};

constexpr std::array kSkins{
    SkinKey{"background", "Background file not Found"},
    SkinKey{"backover", "OVER Background file not Found"},
    SkinKey{"backclick", "Clicked Background file not Found"},
};

constexpr std::array<const char*, 7> kMainFiles{"background", "backover",   "backclick",  "IconFile",
                                                "SoundOver",  "SoundClick", "OnLoadSound"};
constexpr std::array<const char*, 3> kButtonFiles{"LoadInfo", "SoundOver", "SoundClick"};

}  // namespace

std::span<const ConfigKey> MainKeys() { return kMain; }
std::span<const ConfigKey> ButtonKeys() { return kButton; }
std::span<const ConfigKey> TextInfoKeys() { return kTextInfo; }
std::span<const SkinKey> SkinKeys() { return kSkins; }
std::span<const char* const> MainFileKeys() { return kMainFiles; }
std::span<const char* const> ButtonFileKeys() { return kButtonFiles; }

}  // namespace mendrix
