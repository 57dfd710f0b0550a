// A menu window and application object that record what the skin code asks
// of them; the application's clock never runs, it only notes sleeps.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/window.h"

namespace mendrix::test {

class NullTextBox : public RichTextBox {
public:
    void setLeft(int32_t) override {}
    void setTop(int32_t) override {}
    void setHeight(int32_t) override {}
    void setWidth(int32_t) override {}
    int32_t left() const override { return 0; }
    int32_t top() const override { return 0; }
    void setBackground(Colour) override {}
    void setTextColour(Colour) override {}
    void setVisible(bool) override {}
    bool visible() const override { return false; }
    void setDocument(const RichDocument&) override {}
    void setPlainText(const std::string&) override {}
    std::string plainText() const override { return {}; }
    void updateNow() override {}
    void setOnEnter(std::function<void()>) override {}
};

// One call in the order the window and the application received them.
struct Call {
    enum Kind { Move, ProcessMessages, Sleep, ClearBackground, ShapeRects, ShapePolygon } kind;
    Point at{};         // Move
    bool busy = false;  // Move: the watched flag at that moment
    int32_t ms = 0;     // Sleep
};

class RecordingWindow : public MenuWindow {
public:
    RecordingWindow(int32_t width, int32_t height, Point at) : width_(width), height_(height), at_(at) {}

    std::vector<Call> calls;
    std::vector<Rect> shapeRects;
    std::vector<Point> shapePolygon;
    const bool* watchedBusy = nullptr;
    // Where a window manager would stop the window: moves beyond it land on it.
    std::optional<int32_t> maxTop;

    void setEvents(WindowEvents*) override {}
    void setClientSize(int32_t w, int32_t h) override { width_ = w, height_ = h; }
    int32_t clientWidth() const override { return width_; }
    int32_t clientHeight() const override { return height_; }
    int32_t outerWidth() const override { return width_; }
    int32_t outerHeight() const override { return height_; }
    Point position() const override { return at_; }
    void move(Point p) override {
        if (maxTop && p.y > *maxTop) p.y = *maxTop;
        at_ = p;
        calls.push_back({Call::Move, p, watchedBusy && *watchedBusy});
    }
    void setCaption(const std::string&) override {}
    std::string caption() const override { return {}; }
    void setNormalPicture(BitmapPtr) override {}
    void restoreRect(const Rect&) override {}
    void paintDirect(const Bitmap&, const Rect&) override {}
    void setPictureCursor(Cursor) override {}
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
    void clearActiveControl() override {}
    void show() override {}
    void close() override {}

    // The positions of the moves from call `from` on.
    std::vector<Point> moves(size_t from = 0) const {
        std::vector<Point> out;
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].kind == Call::Move) out.push_back(calls[i].at);
        return out;
    }

private:
    int32_t width_;
    int32_t height_;
    Point at_;
    NullTextBox text_;
};

class RecordingApplication : public Application {
public:
    RecordingApplication(RecordingWindow& window, int32_t screenWidth, int32_t screenHeight)
        : window_(window), screenWidth_(screenWidth), screenHeight_(screenHeight) {}

    double interval = 16.7;

    void setTitle(const std::string&) override {}
    std::string title() const override { return {}; }
    void setIcon(const std::string&) override {}
    void minimize() override {}
    void terminate() override {}
    bool terminated() const override { return false; }
    void messageBox(const std::string&, const std::string&, MessageIcon) override {}
    void showError(const std::string&) override {}
    void processMessages() override { window_.calls.push_back({Call::ProcessMessages}); }
    void sleep(int32_t ms) override { window_.calls.push_back({Call::Sleep, {}, false, ms}); }
    void setMessageHook(std::function<void(AppMessage&, bool&)>) override {}
    void insertSystemMenuItem(int, const std::string&, uint32_t, bool) override {}
    void insertSystemMenuSeparator(int) override {}
    int32_t screenWidth() const override { return screenWidth_; }
    int32_t screenHeight() const override { return screenHeight_; }
    double frameInterval() const override { return interval; }

private:
    RecordingWindow& window_;
    int32_t screenWidth_;
    int32_t screenHeight_;
};

}  // namespace mendrix::test
