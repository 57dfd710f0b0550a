/*
 * Starts the menu on an X session, looks at it through screenshots, and makes or measures the
 * sound and region files the tests use. startMenu() records the window's place on the screen once,
 * and the RunningMenu methods use that geometry to turn client points into screen points.
 */
#include "menu_e2e.h"

#include <cmath>
#include <fstream>

namespace mendrix::test {

// This crops a picture of the whole screen, so whatever covers the window shows up too.
QImage RunningMenu::pixels(const XSession& x) const { return x.screenshot().copy(geometry); }

QColor RunningMenu::pixel(const XSession& x, QPoint client) const {
    return pixels(x).pixelColor(client);
}

void RunningMenu::pointAt(const XSession& x, QPoint client) const {
    const QPoint target = geometry.topLeft() + client;
    // xdotool's synchronous move waits for a movement, which never comes when
    // the pointer is there already.
    if (x.pointer() != target) x.movePointer(target.x(), target.y());
}

std::string RunningMenu::diagnostics() const {
    return process ? "stdout: " + process->out() + "\nstderr: " + process->err() : std::string();
}

RunningMenu startMenu(const XSession& x, const FixtureDisc& disc, std::vector<std::string> args,
                      std::map<std::string, std::string> env, QPoint probe) {
    args.push_back(disc.ini().string());
    RunningMenu menu;
    menu.process = x.startMendrix(std::move(args), std::move(env), disc.dir());
    const auto window = x.findWindow(menu.process->pid(), std::chrono::seconds(15));
    // Returned with window 0 but with the process kept, so diagnostics() can still tell what the
    // program printed.
    if (!window) return menu;
    const auto info = x.windowInfo(*window);
    if (!info) return menu;
    menu.window = *window;
    menu.geometry = info->geometry;
    // waitUntil() stretches the 5 seconds to 20. The menu is returned even if the colour never
    // appears.
    waitUntil(std::chrono::seconds(5), [&] { return sameColour(menu.pixel(x, probe), FixtureDisc::kNormal); });
    return menu;
}

bool sameColour(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

int countPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& match) {
    int count = 0;
    // Clipping keeps pixelColor() within the image. QRect's bottom and right are inclusive, hence
    // the <= below; an empty overlap has them one less than top and left, so nothing is counted.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (match(image.pixelColor(x, y))) ++count;
    return count;
}

namespace {

void put16(std::string& out, uint16_t v) {
    out += char(v & 0xFF);
    out += char(v >> 8);
}

void put32(std::string& out, uint32_t v) {
    put16(out, uint16_t(v & 0xFFFF));
    put16(out, uint16_t(v >> 16));
}

}  // namespace

void writeSineWav(const std::filesystem::path& path, double seconds) {
    const uint32_t rate = 22050;
    const auto samples = uint32_t(seconds * rate);
    std::string wav = "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: a 44-byte header less 8 is 36. Two
    // seconds are 44100 samples, 88200 data bytes, so 88236 is written.
    put32(wav, 36 + samples * 2);
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 1);  // PCM
    put16(wav, 1);  // mono
    put32(wav, rate);
    put32(wav, rate * 2);
    put16(wav, 2);
    put16(wav, 16);
    wav += "data";
    put32(wav, samples * 2);
    for (uint32_t i = 0; i < samples; ++i)
        put16(wav, uint16_t(int16_t(12000 * std::sin(2 * M_PI * 440 * i / rate))));
    writeFile(path, wav);
}

int loudestSample(const std::filesystem::path& raw) {
    std::ifstream in(raw, std::ios::binary);
    // An int can hold the magnitude of -32768, which a 16-bit sample cannot.
    int peak = 0;
    int16_t s;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

std::string regionData(const std::vector<QRect>& rects, QRect bound) {
    std::string data;
    const auto putRect = [&](const QRect& r) {
        // Region edges are exclusive, while QRect::right() is left + width - 1. A rectangle 200
        // wide at 0 must store 200, and right() would give 199.
        for (int v : {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}) put32(data, uint32_t(v));
    };
    put32(data, 32);
    put32(data, 1);  // rectangles
    put32(data, uint32_t(rects.size()));
    put32(data, uint32_t(rects.size() * 16));
    putRect(bound);
    for (const QRect& r : rects) putRect(r);
    return data;
}

}  // namespace mendrix::test
