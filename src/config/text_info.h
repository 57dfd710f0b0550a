// The settings of section [TextInfo] for the information text panel.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace mendrix {

struct TTextInfoSettings {
    int32_t Left = -1;
    int32_t Top = -1;
    int32_t Height = -1;
    int32_t Width = -1;
    Colour BackGroundColor = kSystemColourFlag | 5;  // clWindow
    Colour FontColor = kSystemColourFlag | 8;        // clWindowText
    std::string DefaultFile;
    bool Visible() const { return Left >= 0 && Top >= 0; }
    bool operator==(const TTextInfoSettings&) const = default;
};

}  // namespace mendrix
