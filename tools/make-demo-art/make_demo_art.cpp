// Draws the demo disc's skins, splash picture and icon, and synthesises its
// sounds, from the layout in the disc's mendrix.ini.
//   make_demo_art DEMO_FOLDER
#include "demo_layout.h"
#include "demo_sounds.h"
#include "skin_painter.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <stdexcept>

namespace {

// The suffix picks the format, and one that is not recognised is written as BMP. An icon keeps its
// alpha channel. An empty path cannot be opened, so it throws.
void save(const QImage& image, const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool jpeg = suffix == "jpg" || suffix == "jpeg";
    // BMP and JPEG readers expect 24-bit pixels without alpha.
    const QImage pixels = suffix == "ico" ? image : image.convertToFormat(QImage::Format_RGB888);
    if (!pixels.save(path, jpeg ? "JPEG" : suffix == "ico" ? "ICO" : "BMP", jpeg ? 85 : -1))
        throw std::runtime_error("cannot write " + path.toStdString());
    std::printf("wrote %s\n", qPrintable(path));
}

void saveSound(const Samples& samples, const QString& path) {
    // An empty path means the configuration names no such sound.
    if (path.isEmpty()) return;
    writeWav(path, samples);
    std::printf("wrote %s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
    // Has to exist before text is drawn, as fonts depend on it. It also removes Qt's own options
    // from argc, so they do not upset the count below.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DEMO_FOLDER\n", argv[0]);
        return 2;
    }
    try {
        const QDir disc(QString::fromLocal8Bit(argv[1]));
        const DemoLayout layout = readDemoLayout(disc.filePath("mendrix.ini"));
        // Keeps an empty name empty; filePath would turn it into the folder itself, and saveSound
        // would no longer skip it.
        const auto at = [&](const QString& name) { return name.isEmpty() ? QString() : disc.filePath(name); };
        // The three skin names are required, since save throws on an empty path. Pictures are
        // written one by one, so a later failure leaves the earlier ones on disk.
        save(paintSkin(layout, SkinState::Normal), at(layout.files.normal));
        save(paintSkin(layout, SkinState::Over), at(layout.files.over));
        save(paintSkin(layout, SkinState::Pressed), at(layout.files.pressed));
        save(paintSplash(layout), disc.filePath("splash.bmp"));
        // The icon is optional, hence the check before save.
        if (!layout.files.icon.isEmpty()) save(paintIcon(48), at(layout.files.icon));
        saveSound(hoverTick(), at(layout.files.soundOver));
        saveSound(clickPop(), at(layout.files.soundClick));
        saveSound(startChime(), at(layout.files.soundLoad));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_demo_art: %s\n", e.what());
        return 1;
    }
    return 0;
}
