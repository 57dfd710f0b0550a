// The floor for start-up and memory: decodes the three skins one after the
// other and shows the first in one frameless window, centred, and no more.
#include <QApplication>
#include <QScreen>
#include <cstdio>

#include "floor_jpeg.h"
#include "image_widget.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench-floor normal.jpg over.jpg click.jpg\n");
        return 2;
    }
    QImage first = mendrix::bench::DecodeJpegMinimal(argv[1]);
    for (int i = 2; i < 4; ++i) {
        if (mendrix::bench::DecodeJpegMinimal(argv[i]).isNull()) return 1;
    }
    if (first.isNull()) return 1;
    mendrix::bench::ImageWidget window(std::move(first));
    window.setWindowFlags(Qt::FramelessWindowHint);
    const QSize screen = app.primaryScreen()->size();
    window.move(screen.width() / 2 - window.width() / 2, screen.height() / 2 - window.height() / 2);
    window.show();
    return app.exec();
}
