// A description made big by its pictures and named by every button: the
// whole text reaches the panel, and the file is held once.
#include "support/menu_e2e.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>

namespace mendrix::test {
namespace {

const QRect kPanel(300, 40, 300, 200);
const QPoint kBare(150, 440);
const QPoint kFirstButton(30, 30);
constexpr size_t kDescriptionBytes = size_t(16) << 20;
// What the descriptions of 101 buttons could hold when each kept its own
// first mebibyte: the bound that the 1 MiB cut gave.
constexpr long kOldBoundKiB = 101 * 1024;

bool blueInk(QColor c) { return c.blue() > 180 && c.red() < 150 && c.green() < 150; }
bool redInk(QColor c) { return c.red() > 180 && c.green() < 150 && c.blue() < 150; }

// BEGIN in blue, then pictures, an object and binary data in the same
// paragraph, then END in red, the whole `bytes` long.
std::string pictureDescription(size_t bytes) {
    const std::string head = "{\\rtf1\\ansi{\\colortbl;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}\\fs40\\cf1 BEGIN\\par ";
    const std::string tail = "\\cf2 END\\par}";
    const std::string picture = "{\\*\\shppict{\\pict\\pngblip\\picw640\\pich480 " + std::string(size_t(1) << 20, 'c') +
                                "}}{\\nonshppict{\\pict\\wmetafile8 0100}}";
    const std::string object = "{\\object\\objemb{\\*\\objclass Paint.Picture}{\\*\\objdata 0105}{\\result{\\pict\\bin4 }{}}}}";
    std::string rtf = head;
    while (rtf.size() + picture.size() + object.size() + tail.size() < bytes) rtf += picture + object;
    rtf += "{\\pict\\pngblip " + std::string(bytes - rtf.size() - tail.size() - 17, 'e') + "}";
    return rtf + tail;
}

// The highest resident size the process has had, in KiB.
long peakKiB(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Starts a menu of 101 buttons all naming `description`, hovers the first and
// returns the process's peak memory once the panel shows BEGIN and END.
long peakWithDescription(const std::string& description) {
    XSession x;
    FixtureDisc disc;
    disc.write("info.rtf", description);
    std::string sections = "[TextInfo]\nLeft=300\ntop=40\nWidth=300\nHeight=200\nBackGroundColor=clWhite\n";
    for (int i = 0; i <= 100; ++i)
        sections += "[Button#" + std::to_string(i) + "]\nLeft=" + std::to_string(20 + i % 10 * 25) +
                    "\ntop=" + std::to_string(20 + i / 10 * 25) + "\nWidth=20\nHeight=20\nAction=NONE\nLoadInfo=info.rtf\n";
    disc.writeMenu("", sections);
    RunningMenu menu = startMenu(x, disc, {"-X"}, {}, kBare);
    EXPECT_TRUE(menu.window) << menu.diagnostics();
    if (!menu.window) return -1;
    menu.pointAt(x, kFirstButton);
    QImage panel;
    const bool shown = waitUntil(std::chrono::seconds(10), [&] {
        panel = menu.pixels(x).copy(kPanel);
        return countPixels(panel, panel.rect(), blueInk) > 30 && countPixels(panel, panel.rect(), redInk) > 30;
    });
    EXPECT_TRUE(shown) << "the panel shows " << countPixels(panel, panel.rect(), blueInk) << " blue and "
                       << countPixels(panel, panel.rect(), redInk) << " red pixels";
    return peakKiB(menu.process->pid());
}

TEST(LongDescription, SixteenMegabytesNamedByEveryButtonShowWholeWithinTheOldBound) {
    SKIP_WITHOUT_X(false);
    const std::string big = pictureDescription(kDescriptionBytes - 1024);
    ASSERT_LE(big.size(), kDescriptionBytes);
    const long small = peakWithDescription(pictureDescription(4096));
    const long large = peakWithDescription(big);
    ASSERT_GT(small, 0);
    ASSERT_GT(large, 0);
    std::cout << "peak memory: " << small << " KiB with a 4 KiB description, " << large << " KiB with a "
              << big.size() / 1024 << " KiB one, both named by 101 buttons\n";
    EXPECT_LT(large - small, kOldBoundKiB);
}

}  // namespace
}  // namespace mendrix::test
