// Section [main] read into a value: the settings the menu keeps and the
// file names it uses during loading.
#pragma once

#include <array>
#include <string>

#include "config/config_keys.h"
#include "config/ini_reader.h"
#include "config/menu_settings.h"

namespace mendrix {

struct TMainSection {
    // SoundOver and SoundClick stay empty here: whether their files exist
    // is known only when loading reaches them.
    TMenuSettings Settings;
    std::string IconFile;
    std::string SoundOver;  // as written
    std::string SoundClick;
    std::string OnLoadSound;
    std::array<std::string, 3> Skins;  // in the order of SkinKeys()
    bool CustomShape = false;

    // The settings as loading holds them once `last` has been read: every
    // key after it still at its default.
    TMenuSettings SettingsThrough(MainKey last) const;
    // The name a key of MainFileKeys() gives, as written; empty for any other key.
    const std::string& FileName(MainKey key) const;
};

TMainSection ReadMain(const TIniFile& ini);

}  // namespace mendrix
