// The general settings of section [main], read once during loading.
#pragma once

#include <cstdint>
#include <string>

namespace mendrix {

struct TMenuSettings {
    std::string Program = "-=Qel=- CD Mendrix";
    std::string Company;
    int32_t SizeX = 640;
    int32_t SizeY = 460;
    bool HideBorder = false;
    bool DisableSelText = false;
    bool SimpleEsc = false;
    std::string SoundOver;   // empty unless the file existed at load
    std::string SoundClick;  // empty unless the file existed at load
    bool HandCursor = false;
    std::string DefUnAssExtProg;
    std::string DefUnAssExtParam;
    std::string DefNotFoundProg;
    int32_t ScrollStart = 0;
    int32_t ScrollStartSpeed = 1;
    int32_t ScrollEnd = 0;
    int32_t ScrollEndSpeed = 1;
    bool operator==(const TMenuSettings&) const = default;
};

}  // namespace mendrix
