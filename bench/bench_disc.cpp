#include "bench_disc.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace mendrix::bench {

namespace {

constexpr int kButtons = 8;

// Deterministic, so every run decodes the same amount of detail.
struct Noise {
    uint32_t state;
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
};

QRect buttonRect(int i) { return QRect(120, 150 + i * 100, 420, 72); }

const QPoint kProbePoints[] = {{1760, 90}, {1760, 990}, {1180, 120}, {1320, 960}, {640, 1010}};
const QColor kProbeColours[] = {{220, 40, 40}, {40, 200, 60}, {40, 80, 230}, {230, 210, 40}, {200, 50, 200}};

// Smooth gradients and soft shapes with sensor-like noise on top: about the
// detail and file size of a photograph.
QImage drawBase(uint32_t seed) {
    QImage image(kSkinWidth, kSkinHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, kSkinWidth, kSkinHeight);
    sky.setColorAt(0, QColor(18, 42, 88));
    sky.setColorAt(0.55, QColor(96, 140, 178));
    sky.setColorAt(1, QColor(210, 170, 120));
    p.fillRect(image.rect(), sky);
    Noise noise{seed};
    for (int i = 0; i < 40; ++i) {
        const int x = int(noise.next() % kSkinWidth), y = int(noise.next() % kSkinHeight);
        const int r = 60 + int(noise.next() % 260);
        QRadialGradient blob(x, y, r);
        blob.setColorAt(0, QColor::fromHsv(int(noise.next() % 360), 140, 230, 150));
        blob.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(blob);
        p.drawEllipse(QPoint(x, y), r, r);
    }
    // Fine hard-edged detail, like foliage or text in a photograph.
    for (int i = 0; i < 1500; ++i) {
        const int x = int(noise.next() % kSkinWidth), y = int(noise.next() % kSkinHeight);
        p.setPen(QPen(QColor::fromHsv(int(noise.next() % 360), 90, 40 + int(noise.next() % 200), 110), 1 + noise.next() % 3));
        p.drawLine(x, y, x + int(noise.next() % 41) - 20, y + int(noise.next() % 41) - 20);
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        p.setBrush(kProbeColours[i]);
        p.drawEllipse(kProbePoints[i], 36, 36);
    }
    p.end();
    for (int y = 0; y < kSkinHeight; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < kSkinWidth; ++x) {
            const uint32_t n = noise.next();
            const int d = int(n % 17) - 8;
            const QRgb c = row[x];
            row[x] = qRgb(qBound(0, qRed(c) + d, 255), qBound(0, qGreen(c) + d, 255), qBound(0, qBlue(c) + d, 255));
        }
    }
    return image;
}

QImage withButtons(QImage image, QColor top, QColor bottom) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < kButtons; ++i) {
        const QRect r = buttonRect(i);
        QLinearGradient face(r.topLeft(), r.bottomLeft());
        face.setColorAt(0, top);
        face.setColorAt(1, bottom);
        p.setPen(QPen(QColor(255, 255, 255, 120), 2));
        p.setBrush(face);
        p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 14, 14);
    }
    return image;
}

void save(const QImage& image, const std::string& path, const char* format, int quality) {
    if (!image.save(QString::fromStdString(path), format, quality))
        throw std::runtime_error("cannot write " + path);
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

std::string iniText() {
    std::string text =
        "[main]\nProgram=Bench\nCompany=Mendrix\nSizeX=1920\nSizeY=1080\n"
        "background=normal.jpg\nbackover=over.jpg\nbackclick=click.jpg\n\n";
    for (int i = 0; i < kButtons; ++i) {
        const QRect r = buttonRect(i);
        text += "[Button#" + std::to_string(i) + "]\nName=Button " + std::to_string(i + 1) +
                "\nAction=CLOSE\nLeft=" + std::to_string(r.left()) + "\ntop=" + std::to_string(r.top()) +
                "\nWidth=" + std::to_string(r.width()) + "\nHeight=" + std::to_string(r.height()) + "\n\n";
    }
    return text;
}

}  // namespace

BenchDisc MakeBenchDisc(const std::string& folder) {
    BenchDisc disc;
    disc.folder = folder;
    disc.ini = folder + "/mendrix.ini";
    disc.normal = folder + "/normal.jpg";
    disc.over = folder + "/over.jpg";
    disc.click = folder + "/click.jpg";

    const QImage base = drawBase(0x2545F491u);
    save(withButtons(base, QColor(70, 90, 120), QColor(30, 40, 60)), disc.normal, "JPG", 90);
    save(withButtons(base, QColor(120, 170, 230), QColor(60, 100, 160)), disc.over, "JPG", 90);
    save(withButtons(base, QColor(40, 60, 100), QColor(90, 120, 170)), disc.click, "JPG", 90);
    save(drawSplash(), folder + "/splash.bmp", "BMP", -1);
    std::ofstream(disc.ini, std::ios::binary) << iniText();

    const QImage decoded(QString::fromStdString(disc.normal));
    for (const QPoint& at : kProbePoints) disc.probes.push_back({at, decoded.pixelColor(at)});
    for (int i = 0; i < kButtons; ++i) disc.buttons.push_back(buttonRect(i));
    return disc;
}

}  // namespace mendrix::bench
