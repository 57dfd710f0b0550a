// Hover throughput on the offscreen platform: the real menu window driven
// through its pointer handler, on and off a button, against the same number
// of immediate repaints of that rectangle in a bare widget.
// Prints one line "hover-round <menu per second> <floor per second>" a round
// to standard error.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "desktop_platform.h"
#include "floor_jpeg.h"
#include "image_widget.h"

namespace {

using Clock = std::chrono::steady_clock;

// Seconds that `count` calls of step take.
template <typename Step>
double timed(int count, Step step) {
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) step(i);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Blocks of menu and floor work alternate within a round, so that a change
// in the machine's load falls on both alike.
constexpr int kBlocks = 10;

}  // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    if (argc != 8) {
        std::fprintf(stderr, "usage: bench-hover menu.ini rounds moves onX onY offX offY\n");
        return 2;
    }
    const std::string ini = argv[1];
    const int rounds = std::stoi(argv[2]);
    const int moves = std::stoi(argv[3]);
    const mendrix::Point on{std::stoi(argv[4]), std::stoi(argv[5])};
    const mendrix::Point off{std::stoi(argv[6]), std::stoi(argv[7])};

    mendrix::DesktopPlatform desktop;
    mendrix::Platform& platform = desktop.platform;

    mendrix::TMainForm form(platform, {"-X", ini}, ".");
    form.FormCreate();
    if (form.TerminationRequested() || form.LoadError || form.ButtonCount == 0) {
        std::fprintf(stderr, "bench-hover: the menu did not load %s\n", ini.c_str());
        return 1;
    }
    form.Window().show();
    QApplication::processEvents();

    const mendrix::TActionButton& button = form.ButtonTable[0];
    const QRect rect(button.Left, button.Top, button.Width, button.Height);
    mendrix::bench::ImageWidget floor(mendrix::bench::DecodeJpegMinimal("over.jpg"));
    floor.setWindowFlags(Qt::FramelessWindowHint);
    floor.show();
    QApplication::processEvents();

    const int block = std::max(2, moves / kBlocks) & ~1;  // even: every block ends off the button
    for (int r = 0; r < rounds; ++r) {
        double menuSeconds = 0, floorSeconds = 0;
        for (int b = 0; b < kBlocks; ++b) {
            menuSeconds += timed(block, [&](int i) {
                const mendrix::Point p = i % 2 == 0 ? on : off;
                form.ImageMouseMove(mendrix::ShiftState{}, p.x, p.y);
            });
            floorSeconds += timed(block, [&](int) { floor.repaint(rect); });
        }
        const double count = double(block) * kBlocks;
        std::fprintf(stderr, "hover-round %.1f %.1f\n", count / menuSeconds, count / floorSeconds);
    }
    return 0;
}
