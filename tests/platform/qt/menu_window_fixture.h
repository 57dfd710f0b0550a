// Shared pieces of the Qt window tests: a panel stand-in, a recorder of the
// window's events and skins whose every pixel tells where it came from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "app/form_definitions.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_menu_window.h"
#include "support/recording_platform.h"

namespace mendrix::test {

using namespace qt;

using StandInTextPanel = test::StandInTextBox;

inline std::unique_ptr<QtMenuWindow> makeMenuWindow() {
    return std::make_unique<QtMenuWindow>(
        form::kMainForm, [](QWidget*, const TextPanelDefinition&) { return std::make_unique<StandInTextPanel>(); });
}

struct RecordedEvent {
    std::string kind;  // "activate", "close", "key", "down", "move", "up"
    int key = 0;
    MouseButton button = MouseButton::Left;
    ShiftState shift;
    Point at;
};

class RecordingEvents : public WindowEvents {
public:
    std::vector<RecordedEvent> events;

    void onActivate() override { events.push_back({"activate", 0, {}, {}, {}}); }
    void onClose() override { events.push_back({"close", 0, {}, {}, {}}); }
    void onKeyDown(int key, ShiftState s) override { events.push_back({"key", key, {}, s, {}}); }
    void onMouseDown(MouseButton b, ShiftState s, Point p) override { events.push_back({"down", 0, b, s, p}); }
    void onMouseMove(ShiftState s, Point p) override { events.push_back({"move", 0, {}, s, p}); }
    void onMouseUp(MouseButton b, ShiftState s, Point p) override { events.push_back({"up", 0, b, s, p}); }

    int count(const std::string& kind) const {
        int n = 0;
        for (const auto& e : events) n += e.kind == kind;
        return n;
    }
};

// Pixel (x, y) holds red x, green y and blue `tag`, so a copy from the
// wrong skin or the wrong place shows.
inline std::shared_ptr<QtBitmap> makeSkin(int width, int height, int tag) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x, y, tag));
    return std::make_shared<QtBitmap>(image);
}

}  // namespace mendrix::test
