// A menu window and application object that record what the skin code asks
// of them; the application's clock never runs, it only notes sleeps.
#pragma once

#include <optional>
#include <vector>

#include "support/recording_platform.h"

namespace mendrix::test {

// One call in the order the window and the application received them.
struct Call {
    enum Kind { Move, ProcessMessages, Sleep, ClearBackground, ShapeRects, ShapePolygon } kind;
    Point at{};         // Move
    bool busy = false;  // Move: the watched flag at that moment
    int32_t ms = 0;     // Sleep
};

class CallRecordingWindow : public test::StandInWindow {
public:
    CallRecordingWindow(int32_t width, int32_t height, Point at) : StandInWindow({at, width, height, {}}) {}

    std::vector<Call> calls;
    std::vector<Rect> shapeRects;
    std::vector<Point> shapePolygon;
    const bool* watchedBusy = nullptr;
    // Where a window manager would stop the window: moves beyond it land on it.
    std::optional<int32_t> maxTop;

    void move(Point p) override {
        if (maxTop && p.y > *maxTop) p.y = *maxTop;
        StandInWindow::move(p);
        calls.push_back({Call::Move, p, watchedBusy && *watchedBusy});
    }
    void setShapeRects(const std::vector<Rect>& rects) override {
        shapeRects = rects;
        calls.push_back({Call::ShapeRects});
    }
    void setShapePolygon(const std::vector<Point>& vertices) override {
        shapePolygon = vertices;
        calls.push_back({Call::ShapePolygon});
    }
    void setClearBackground() override { calls.push_back({Call::ClearBackground}); }
    RichTextBox& textPanel() override { return text_; }

    // The positions of the moves from call `from` on.
    std::vector<Point> moves(size_t from = 0) const {
        std::vector<Point> out;
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].kind == Call::Move) out.push_back(calls[i].at);
        return out;
    }

private:
    test::StandInTextBox text_;
};

class CallRecordingApplication : public test::StandInApplication {
public:
    CallRecordingApplication(CallRecordingWindow& window, int32_t screenWidth, int32_t screenHeight)
        : StandInApplication(screenWidth, screenHeight), window_(window) {}

    void processMessages() override { window_.calls.push_back({Call::ProcessMessages}); }
    void sleep(int32_t ms) override { window_.calls.push_back({Call::Sleep, {}, false, ms}); }

private:
    CallRecordingWindow& window_;
};

}  // namespace mendrix::test
