// The disc that the benchmark runs on: three full-HD photo-like JPEG skins,
// a splash picture and eight buttons, written into a folder of its own.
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

struct BenchDisc {
    std::string folder;
    std::string ini;
    std::string normal, over, click;  // the three JPEG skins
    std::vector<QRect> buttons;
    std::vector<Probe> probes;
};

// Draws the pictures and writes the configuration into `folder`, which must exist.
BenchDisc MakeBenchDisc(const std::string& folder);

}  // namespace mendrix::bench
