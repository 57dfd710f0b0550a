/*
 * Synthesises the menu's sounds as float samples and packs them into WAV files. Each sound starts
 * as a silent buffer of its full length, gets its tones, and is faded at the end so that it stops
 * without a click. Samples stay floating point until writeWav clamps and converts them.
 */
#include "demo_sounds.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

Samples silence(double seconds) { return Samples(static_cast<size_t>(seconds * kSampleRate), 0.0f); }

// A struck bell: a few harmonics under an exponential decay, with a short
// attack so the start does not click.
void addBell(Samples& out, double start, double frequency, double decay, double gain) {
    const size_t first = static_cast<size_t>(start * kSampleRate);
    for (size_t i = first; i < out.size(); ++i) {
        const double t = static_cast<double>(i - first) / kSampleRate;
        const double envelope = std::min(1.0, t / 0.004) * std::exp(-t / decay);
        const double phase = kTwoPi * frequency * t;
        out[i] += static_cast<float>(gain * envelope *
                                     (std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase)));
    }
}

void fadeOut(Samples& out, double seconds) {
    const size_t n = std::min(out.size(), static_cast<size_t>(seconds * kSampleRate));
    // Walks backwards from the last sample, which is multiplied by 0.
    for (size_t k = 0; k < n; ++k) out[out.size() - 1 - k] *= static_cast<float>(k) / n;
}

// WAV numbers are little-endian, so the low byte goes first whatever the host's byte order.
void put16(QByteArray& b, uint16_t v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>(v >> 8));
}

void put32(QByteArray& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

}  // namespace

Samples hoverTick() {
    Samples s = silence(0.045);
    addBell(s, 0, 2093.0, 0.007, 0.22);
    fadeOut(s, 0.005);
    return s;
}

Samples clickPop() {
    Samples s = silence(0.09);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double frequency = 320 + 700 * std::exp(-t / 0.015);
        // The pitch falls from 1020 Hz towards 320 Hz, so phase is accumulated step by step;
        // frequency times t would bend the pitch wrongly.
        phase += kTwoPi * frequency / kSampleRate;
        s[i] = static_cast<float>(0.45 * std::min(1.0, t / 0.002) * std::exp(-t / 0.018) * std::sin(phase));
    }
    fadeOut(s, 0.01);
    return s;
}

Samples startChime() {
    Samples s = silence(1.4);
    const double notes[] = {523.25, 659.26, 783.99, 1046.50};
    // Notes start 0.11 s apart and the last rings longest. Even with all four at their peak the
    // sum stays under 4 x 0.224 = 0.896, so nothing is clipped.
    for (int i = 0; i < 4; ++i) addBell(s, 0.11 * i, notes[i], i == 3 ? 0.42 : 0.3, 0.16);
    fadeOut(s, 0.2);
    return s;
}

void writeWav(const QString& path, const Samples& samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    QByteArray b;
    b.append("RIFF");
    // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // header, then the samples.
    put32(b, 36 + dataBytes);
    b.append("WAVEfmt ");
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, kSampleRate);
    put32(b, kSampleRate * 2);
    put16(b, 2);
    put16(b, 16);
    b.append("data");
    put32(b, dataBytes);
    for (float v : samples) {
        // Without the clamp, a sample beyond full scale would wrap round in the 16-bit cast.
        const float clamped = std::clamp(v, -1.0f, 1.0f);
        put16(b, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767))));
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(b) != b.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}
