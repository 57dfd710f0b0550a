// Short synthesised sounds for the demo disc, written as 16-bit mono PCM WAV.
#pragma once

#include <QString>
#include <vector>

using Samples = std::vector<float>;  // -1 .. 1 at kSampleRate

inline constexpr int kSampleRate = 22050;

Samples hoverTick();
Samples clickPop();
Samples startChime();

// Throws std::runtime_error when the file cannot be written.
void writeWav(const QString& path, const Samples& samples);
