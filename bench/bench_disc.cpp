/*
 * Builds a synthetic disc in a folder: pictures, sounds, RTF texts and the mendrix.ini that ties
 * them together. MakeBenchDisc fixes the button rectangles first, draws one base picture and
 * derives the three skins from it by painting the buttons in other colours. The ini text is made
 * from the same BenchDisc, so its spec and buttons have to be filled before iniText runs. Last,
 * the normal skin is read back from its JPEG, and the colours found there become the probes.
 * Random detail comes from fixed seeds, so equal specs ask for equal pictures and texts.
 */
#include "bench_disc.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace mendrix::bench {

namespace {

// Deterministic, so every run decodes the same amount of detail.
struct Noise {
    // Xorshift state. It must not start at zero, because shifts and XORs of zero stay zero for
    // ever.
    uint32_t state;
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
};

// Eight buttons in a column as on today's discs; more in a grid of seven
// columns. Placed for a full-HD skin and scaled with the skin.
QRect buttonRect(const DiscSpec& spec, int i) {
    // More than eight buttons fill columns of fifteen from top to bottom: button 16 is in column
    // 1, row 1, at x = 60 + 150 = 210 and y = 150 + 52 = 202. With 101 buttons the last column
    // ends at x = 1100, left of the probe disc around x = 1180; an eighth column, from index 105
    // on, would run into it.
    const QRect r = spec.buttons <= 8 ? QRect(120, 150 + i * 100, 420, 72)
                                      : QRect(60 + (i / 15) * 150, 150 + (i % 15) * 52, 140, 44);
    const double sx = spec.width / double(kSkinWidth), sy = spec.height / double(kSkinHeight);
    return QRect(int(r.x() * sx), int(r.y() * sy), int(r.width() * sx), int(r.height() * sy));
}

// Right of the buttons, clear of the probe points.
QRect panelRect(const DiscSpec& spec) {
    const double sx = spec.width / double(kSkinWidth), sy = spec.height / double(kSkinHeight);
    return QRect(int(1250 * sx), int(250 * sy), int(600 * sx), int(600 * sy));
}

// Centres in full-HD coordinates; entry i here goes with colour i below. The loops in drawBase and
// MakeBenchDisc count to a literal 5, so another point needs a colour and both limits changed.
const QPoint kProbePoints[] = {{1760, 90}, {1760, 990}, {1180, 120}, {1320, 960}, {640, 1010}};
const QColor kProbeColours[] = {{220, 40, 40}, {40, 200, 60}, {40, 80, 230}, {230, 210, 40}, {200, 50, 200}};

// Multiplies before dividing, so integer arithmetic loses little: x = 1180 on a 3840 wide skin
// becomes 1180 * 3840 / 1920 = 2360.
QPoint probePoint(const DiscSpec& spec, int i) {
    return QPoint(kProbePoints[i].x() * spec.width / kSkinWidth, kProbePoints[i].y() * spec.height / kSkinHeight);
}

// Smooth gradients and soft shapes with sensor-like noise on top: about the
// detail and file size of a photograph, at any size.
QImage drawBase(const DiscSpec& spec, uint32_t seed) {
    const int w = spec.width, h = spec.height;
    // Taken from the width alone, so circles stay circles. Lengths grow with scale but the number
    // of strokes with its square: a 3840 wide skin gets 6000 instead of 1500, which keeps the
    // density of detail.
    const double scale = w / double(kSkinWidth);
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, w, h);
    sky.setColorAt(0, QColor(18, 42, 88));
    sky.setColorAt(0.55, QColor(96, 140, 178));
    sky.setColorAt(1, QColor(210, 170, 120));
    p.fillRect(image.rect(), sky);
    Noise noise{seed};
    for (int i = 0; i < 40; ++i) {
        const int x = int(noise.next() % uint32_t(w)), y = int(noise.next() % uint32_t(h));
        const int r = int((60 + int(noise.next() % 260)) * scale);
        QRadialGradient blob(x, y, r);
        blob.setColorAt(0, QColor::fromHsv(int(noise.next() % 360), 140, 230, 150));
        blob.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(blob);
        p.drawEllipse(QPoint(x, y), r, r);
    }
    // Fine hard-edged detail, like foliage or text in a photograph.
    const int strokes = int(1500 * scale * scale);
    for (int i = 0; i < strokes; ++i) {
        const int x = int(noise.next() % uint32_t(w)), y = int(noise.next() % uint32_t(h));
        p.setPen(QPen(QColor::fromHsv(int(noise.next() % 360), 90, 40 + int(noise.next() % 200), 110), 1 + noise.next() % 3));
        p.drawLine(x, y, x + int(noise.next() % 41) - 20, y + int(noise.next() % 41) - 20);
    }
    // The probe discs go on after the blobs and strokes, so that only the noise below disturbs
    // their flat colour.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        p.setBrush(kProbeColours[i]);
        p.drawEllipse(probePoint(spec, i), int(36 * scale), int(36 * scale));
    }
    // Painting ends before the loop below writes to the pixels through raw row pointers.
    p.end();
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const uint32_t n = noise.next();
            // An offset from -8 to 8, shared by the three channels, so the grain changes
            // brightness rather than hue. The clamp stops a channel from wrapping: 250 + 8 gives
            // 255.
            const int d = int(n % 17) - 8;
            const QRgb c = row[x];
            row[x] = qRgb(qBound(0, qRed(c) + d, 255), qBound(0, qGreen(c) + d, 255), qBound(0, qBlue(c) + d, 255));
        }
    }
    return image;
}

// Takes the picture by value: QImage shares pixels until one copy is painted on, so the caller's
// base stays without buttons and serves for the next skin.
QImage withButtons(const DiscSpec& spec, QImage image, QColor top, QColor bottom) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < spec.buttons; ++i) {
        const QRect r = buttonRect(spec, i);
        QLinearGradient face(r.topLeft(), r.bottomLeft());
        face.setColorAt(0, top);
        face.setColorAt(1, bottom);
        p.setPen(QPen(QColor(255, 255, 255, 120), 2));
        p.setBrush(face);
        // The inset keeps the two pixel wide outline inside the button's rectangle.
        p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 14, 14);
    }
    return image;
}

void save(const QImage& image, const std::string& path, const char* format, int quality) {
    if (!image.save(QString::fromStdString(path), format, quality))
        throw std::runtime_error("cannot write " + path);
}

void write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // A failed open leaves the stream in an error state and turns the output into a no-op, so this
    // one check also catches a missing folder.
    if (!out) throw std::runtime_error("cannot write " + path);
}

QImage drawSplash() {
    QImage image(480, 300, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 480, 300);
    g.setColorAt(0, QColor(30, 30, 30));
    g.setColorAt(1, QColor(90, 90, 110));
    p.fillRect(image.rect(), g);
    return image;
}

// A falling tone, 16-bit mono PCM at 22050 Hz.
std::string wave(double seconds, double hertz) {
    // Two bytes a frame: 1.5 s gives 33075 frames and 66150 bytes.
    const uint32_t rate = 22050, frames = uint32_t(seconds * rate), bytes = frames * 2;
    std::string out;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF); };
    auto u16 = [&](uint16_t v) { out += char(v & 0xFF), out += char(v >> 8); };
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    u32(36 + bytes);
    out += "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out += "data";
    u32(bytes);
    for (uint32_t i = 0; i < frames; ++i) {
        const double t = double(i) / rate, fade = 1.0 - double(i) / frames;
        // The pitch is the derivative of the phase, hertz * (1 - 0.6 * t / seconds), so a tone of
        // 660 Hz falls to 264 Hz at its end. The fade brings the level down to nearly zero there,
        // which avoids a click.
        u16(uint16_t(int16_t(12000 * fade * std::sin(2 * M_PI * hertz * (1 - 0.3 * t / seconds) * t))));
    }
    return out;
}

// A few KB of formatted text, different for every button.
std::string description(int i) {
    static const char* const words[] = {"disc",  "menu",   "install", "setup", "video",  "folder", "reader",
                                        "guide", "driver", "manual",  "demo",  "update", "bonus",  "tools"};
    // The seed depends on the button's number, so texts differ between buttons but not between
    // runs.
    Noise noise{0x9E3779B9u + uint32_t(i) * 7919u};
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                      "{\\colortbl;\\red20\\green50\\blue120;}\\f0\\fs20 ";
    rtf += "{\\b\\cf1\\fs28 Button " + std::to_string(i + 1) + "}\\par\n";
    for (int para = 0; para < 6; ++para) {
        for (int w = 0; w < 80; ++w) {
            const char* word = words[noise.next() % (sizeof words / sizeof *words)];
            if (noise.next() % 11 == 0) {
                rtf += std::string("{\\i ") + word + "} ";
            } else {
                rtf += std::string(word) + " ";
            }
        }
        rtf += "\\par\n";
    }
    return rtf + "}\n";
}

std::string iniText(const BenchDisc& disc) {
    const DiscSpec& spec = disc.spec;
    std::string text = "[main]\nProgram=Bench\nCompany=Mendrix\nSizeX=" + std::to_string(spec.width) +
                       "\nSizeY=" + std::to_string(spec.height) +
                       "\nbackground=normal.jpg\nbackover=over.jpg\nbackclick=click.jpg\n";
    if (spec.sounds) text += "OnLoadSound=sounds\\start.wav\nSoundOver=sounds\\hover.wav\nSoundClick=sounds\\click.wav\n";
    text += "\n";
    if (spec.descriptions) {
        const QRect r = panelRect(spec);
        text += "[TextInfo]\nLeft=" + std::to_string(r.left()) + "\ntop=" + std::to_string(r.top()) +
                "\nWidth=" + std::to_string(r.width()) + "\nHeight=" + std::to_string(r.height()) +
                "\nBackGroundColor=clWhite\nFontColor=clBlack\n\n";
    }
    for (int i = 0; i < spec.buttons; ++i) {
        const QRect r = disc.buttons[size_t(i)];
        text += "[Button#" + std::to_string(i) + "]\nName=Button " + std::to_string(i + 1) +
                "\nAction=CLOSE\nLeft=" + std::to_string(r.left()) + "\ntop=" + std::to_string(r.top()) +
                "\nWidth=" + std::to_string(r.width()) + "\nHeight=" + std::to_string(r.height()) + "\n";
        // Adding 1000 and dropping the first digit pads to three places: button 7 gives "1007" and
        // then "007". The name must match the one MakeBenchDisc writes, and it repeats from index
        // 1000 on.
        if (spec.descriptions) text += "LoadInfo=info\\" + std::to_string(1000 + i).substr(1) + ".rtf\n";
        text += "\n";
    }
    return text;
}

}  // namespace

BenchDisc MakeBenchDisc(const std::string& folder, const DiscSpec& spec) {
    BenchDisc disc;
    disc.spec = spec;
    disc.folder = folder;
    disc.ini = folder + "/mendrix.ini";
    disc.normal = folder + "/normal.jpg";
    disc.over = folder + "/over.jpg";
    disc.click = folder + "/click.jpg";
    for (int i = 0; i < spec.buttons; ++i) disc.buttons.push_back(buttonRect(spec, i));

    // One base for the three skins, so they differ in their buttons alone, apart from what JPEG
    // compression changes.
    const QImage base = drawBase(spec, 0x2545F491u);
    save(withButtons(spec, base, QColor(70, 90, 120), QColor(30, 40, 60)), disc.normal, "JPG", 90);
    save(withButtons(spec, base, QColor(120, 170, 230), QColor(60, 100, 160)), disc.over, "JPG", 90);
    save(withButtons(spec, base, QColor(40, 60, 100), QColor(90, 120, 170)), disc.click, "JPG", 90);
    save(drawSplash(), folder + "/splash.bmp", "BMP", -1);
    disc.files = {"mendrix.ini", "normal.jpg", "over.jpg", "click.jpg", "splash.bmp"};
    if (spec.sounds) {
        std::filesystem::create_directory(folder + "/sounds");
        write(folder + "/sounds/start.wav", wave(1.5, 660));
        write(folder + "/sounds/hover.wav", wave(0.12, 1200));
        write(folder + "/sounds/click.wav", wave(0.08, 900));
        disc.files.insert(disc.files.end(), {"sounds/start.wav", "sounds/hover.wav", "sounds/click.wav"});
    }
    if (spec.descriptions) {
        std::filesystem::create_directory(folder + "/info");
        for (int i = 0; i < spec.buttons; ++i) {
            const std::string name = "info/" + std::to_string(1000 + i).substr(1) + ".rtf";
            write(folder + "/" + name, description(i));
            disc.files.push_back(name);
        }
    }
    write(disc.ini, iniText(disc));

    // JPEG is lossy, so the probes keep the colours as decoded from the file, not the ones that
    // were painted.
    const QImage decoded(QString::fromStdString(disc.normal));
    for (int i = 0; i < 5; ++i) disc.probes.push_back({probePoint(spec, i), decoded.pixelColor(probePoint(spec, i))});
    return disc;
}

}  // namespace mendrix::bench
