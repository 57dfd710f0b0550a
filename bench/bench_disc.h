// The discs that the benchmark runs on: three photo-like JPEG skins, a
// splash picture and buttons, optionally each with its own RTF description
// and with start, hover and click sounds, written into a folder of its own.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <string>
#include <vector>

namespace mendrix::bench {

constexpr int kSkinWidth = 1920;
constexpr int kSkinHeight = 1080;

struct Probe {
    QPoint at;       // client point of the window, away from buttons and splash
    QColor colour;   // the normal skin's pixel there, as decoded
};

struct DiscSpec {
    int width = kSkinWidth, height = kSkinHeight;
    int buttons = 8;
    bool descriptions = false;  // info/NNN.rtf for each button, and a visible panel
    bool sounds = false;        // OnLoadSound, SoundOver and SoundClick
};

struct BenchDisc {
    DiscSpec spec;
    std::string folder;
    std::string ini;
    std::string normal, over, click;  // the three JPEG skins
    std::vector<QRect> buttons;
    std::vector<std::string> files;  // every file written, relative to the folder
    std::vector<Probe> probes;
};

// Draws the pictures and writes the configuration into `folder`, which must exist.
BenchDisc MakeBenchDisc(const std::string& folder, const DiscSpec& spec = {});

}  // namespace mendrix::bench
