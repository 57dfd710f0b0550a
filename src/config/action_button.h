// One button definition and the table of all 101 of them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "config/description.h"
#include "platform/types.h"

namespace mendrix {

struct TActionButton {
    bool Defined = false;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    std::string Name;            // at most 40 characters
    std::string Action;          // at most 16 characters, upper case
    std::string Params;          // at most 200, drive rule applied
    std::string ShellRunAction;  // at most 200
    std::string ShellRunParams;  // at most 200
    std::string ShellRunPath;    // at most 200, drive rule applied
    std::string SoundOver;       // at most 200
    std::string SoundClick;      // at most 200
    std::string UnAssExt;        // at most 200
    std::string OnNotFound;      // at most 200
    DescriptionPtr InfoText;     // the LoadInfo file, shared; null when there was none
};

constexpr int kButtonSlots = 101;
constexpr uint8_t kNoButton = 255;

using TButtonTable = std::array<TActionButton, kButtonSlots>;

// Right and bottom exclusive: the area a highlight paints.
inline Rect ButtonRect(const TActionButton& b) {
    return Rect{b.Left, b.Top, b.Left + b.Width, b.Top + b.Height};
}

// Both edges included: a button takes (Width + 1) x (Height + 1) pixels of hits.
inline bool PointInButton(int32_t x, int32_t y, const TActionButton& b) {
    return b.Left <= x && int64_t(x) <= int64_t(b.Left) + b.Width && b.Top <= y &&
           int64_t(y) <= int64_t(b.Top) + b.Height;
}

}  // namespace mendrix
