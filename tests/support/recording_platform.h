// Recording stand-ins for the platform, for driving the menu's handlers
// directly: each call leaves a line in a shared log.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace mendrix::test {

using Log = std::vector<std::string>;

class NamedBitmap : public Bitmap {
public:
    NamedBitmap(std::string name, int32_t w, int32_t h) : name(std::move(name)), w_(w), h_(h) {}
    int32_t width() const override { return w_; }
    int32_t height() const override { return h_; }
    std::string name;

private:
    int32_t w_, h_;
};

std::string str(const Rect& r);

// A text panel that keeps what is set on it and shows nothing.
class StandInTextBox : public RichTextBox {
public:
    explicit StandInTextBox(int32_t left = 0, int32_t top = 0, std::string text = {})
        : left_(left), top_(top), text_(std::move(text)) {}
    void setLeft(int32_t v) override { left_ = v; }
    void setTop(int32_t v) override { top_ = v; }
    void setHeight(int32_t) override {}
    void setWidth(int32_t) override {}
    int32_t left() const override { return left_; }
    int32_t top() const override { return top_; }
    void setBackground(Colour) override {}
    void setTextColour(Colour) override {}
    void setVisible(bool v) override { visible_ = v; }
    bool visible() const override { return visible_; }
    // Keeps plain text; RTF leaves the text as it was.
    void setText(std::string_view bytes, TextKind kind) override {
        if (kind == TextKind::Plain) text_ = bytes;
    }
    std::string plainText() const override { return text_; }
    void updateNow() override {}
    void setOnEnter(std::function<void()> f) override { onEnter = std::move(f); }
    std::function<void()> onEnter;

private:
    int32_t left_, top_;
    bool visible_ = false;
    std::string text_;
};

class RecordingTextBox : public StandInTextBox {
public:
    explicit RecordingTextBox(Log& log) : StandInTextBox(22, 152, "Text"), log_(log) {}
    void setText(std::string_view bytes, TextKind kind) override {
        StandInTextBox::setText(bytes, kind);
        log_.push_back(kind == TextKind::Rtf ? "text rich" : "text " + std::string(bytes));
    }

private:
    Log& log_;
};

// A menu window that keeps its size, place and caption and shows nothing;
// tests derive from it to note the calls they look at.
class StandInWindow : public MenuWindow {
public:
    StandInWindow(int32_t width, int32_t height, Point at) : w_(width), h_(height), pos_(at) {}
    void setEvents(WindowEvents* e) override { events = e; }
    void setClientSize(int32_t w, int32_t h) override { w_ = w, h_ = h; }
    int32_t clientWidth() const override { return w_; }
    int32_t clientHeight() const override { return h_; }
    int32_t outerWidth() const override { return w_; }
    int32_t outerHeight() const override { return h_; }
    Point position() const override { return pos_; }
    void move(Point p) override { pos_ = p; }
    void setCaption(const std::string& c) override { caption_ = c; }
    std::string caption() const override { return caption_; }
    void setNormalPicture(BitmapPtr) override {}
    void restoreRect(const Rect&) override {}
    void paintDirect(const Bitmap&, const Rect&) override {}
    void setPictureCursor(Cursor) override {}
    void setShapeRects(const std::vector<Rect>&) override {}
    void setShapePolygon(const std::vector<Point>&) override {}
    void setClearBackground() override {}
    void clearActiveControl() override {}
    void show() override {}
    void close() override {}

    WindowEvents* events = nullptr;

private:
    int32_t w_, h_;
    Point pos_;
    std::string caption_;
};

class RecordingWindow : public StandInWindow {
public:
    explicit RecordingWindow(Log& log) : StandInWindow(573, 458, {198, 98}), log_(log), text_(log) {}
    void move(Point p) override {
        StandInWindow::move(p);
        log_.push_back("move " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    void restoreRect(const Rect& r) override { log_.push_back("restore " + str(r)); }
    void paintDirect(const Bitmap& skin, const Rect& r) override {
        log_.push_back("paint " + static_cast<const NamedBitmap&>(skin).name + " " + str(r));
    }
    void setPictureCursor(Cursor c) override { cursor = c; }
    RichTextBox& textPanel() override { return text_; }
    void clearActiveControl() override { log_.push_back("focus window"); }
    void close() override { log_.push_back("close"); }

    Cursor cursor = Cursor::Default;

private:
    Log& log_;
    RecordingTextBox text_;
};

// An application object that does nothing, on a screen of the given size;
// its clock never runs. Tests derive from it to note the calls they look at.
class StandInApplication : public Application {
public:
    explicit StandInApplication(int32_t screenWidth = 1024, int32_t screenHeight = 768)
        : screenWidth_(screenWidth), screenHeight_(screenHeight) {}
    void setTitle(const std::string&) override {}
    std::string title() const override { return {}; }
    void setIcon(const std::string&) override {}
    void minimize() override {}
    void terminate() override {}
    bool terminated() const override { return false; }
    void messageBox(const std::string&, const std::string&, MessageIcon) override {}
    void showError(const std::string&) override {}
    void processMessages() override {}
    void sleep(int32_t) override {}
    void setMessageHook(std::function<void(AppMessage&, bool&)>) override {}
    void insertSystemMenuItem(int, const std::string&, uint32_t, bool) override {}
    void insertSystemMenuSeparator(int) override {}
    int32_t screenWidth() const override { return screenWidth_; }
    int32_t screenHeight() const override { return screenHeight_; }
    double frameInterval() const override { return interval; }

    double interval = 16.7;

private:
    int32_t screenWidth_, screenHeight_;
};

class RecordingApplication : public StandInApplication {
public:
    explicit RecordingApplication(Log& log) : log_(log) { interval = 0; }
    void setTitle(const std::string& t) override { title_ = t; }
    std::string title() const override { return title_; }
    void minimize() override { log_.push_back("minimize"); }
    void terminate() override { terminated_ = true; }
    bool terminated() const override { return terminated_; }
    void messageBox(const std::string& text, const std::string& caption, MessageIcon) override {
        log_.push_back("box " + caption + ": " + text);
    }
    void showError(const std::string& m) override { log_.push_back("error " + m); }
    void sleep(int32_t ms) override { log_.push_back("sleep " + std::to_string(ms)); }
    void setMessageHook(std::function<void(AppMessage&, bool&)> h) override { hook = std::move(h); }
    void insertSystemMenuItem(int, const std::string& t, uint32_t, bool) override { log_.push_back("menu " + t); }
    std::function<void(AppMessage&, bool&)> hook;

private:
    Log& log_;
    std::string title_;
    bool terminated_ = false;
};

class RecordingUi : public Ui {
public:
    explicit RecordingUi(Log& log) : log_(log) {}
    std::unique_ptr<MenuWindow> createMenuWindow() override {
        auto w = std::make_unique<RecordingWindow>(log_);
        window = w.get();
        return w;
    }
    std::unique_ptr<LoadingWindow> createLoadingWindow() override { return nullptr; }
    std::unique_ptr<DialogWindow> createDialog() override { return nullptr; }
    RecordingWindow* window = nullptr;

private:
    Log& log_;
};

class RecordingDesktop : public Desktop {
public:
    explicit RecordingDesktop(Log& log) : log_(log) {}
    std::string launch(const std::string& verb, const std::string& file, const std::string& params,
                       const std::string& dir) override {
        log_.push_back("launch " + verb + "|" + file + "|" + params + "|" + dir);
        return {};
    }
    bool isExtensionRegistered(const std::string&) override { return true; }

private:
    Log& log_;
};

// Stands for the disc tray, which cannot run here.
class RecordingDrives : public Drives {
public:
    explicit RecordingDrives(Log& log) : log_(log) {}
    VolumeInfo volumeOf(const std::string&) override { return volume; }
    void eject(const std::string& m) override { log_.push_back("eject " + m); }
    void watchRemoval(const std::string&, std::function<void()> f) override { onGone = std::move(f); }
    VolumeInfo volume{"/", false};
    std::function<void()> onGone;

private:
    Log& log_;
};

class RecordingSound : public SoundPlayer, public SoundSetting {
public:
    explicit RecordingSound(Log& log) : log_(log) {}
    void play(const std::string& p) override { log_.push_back("play " + p); }
    void stop() override { log_.push_back("stop"); }
    bool systemSoundsOn() override { return soundsOn; }
    bool soundsOn = true;

private:
    Log& log_;
};

class NullBitmaps : public BitmapLoader {
public:
    BitmapPtr fromPixels(PixelBuffer&& p) override {
        return std::make_shared<NamedBitmap>("jpeg", p.width, p.height);
    }
    BitmapPtr loadBmp(const std::string&) override { return std::make_shared<NamedBitmap>("bmp", 1, 1); }
    BitmapPtr loadIcon(const std::string&) override { return nullptr; }
};

// Everything together, wired into one Platform.
struct RecordingPlatform {
    Log log;
    RecordingApplication app{log};
    RecordingUi ui{log};
    NullBitmaps bitmaps;
    RecordingDesktop desktop{log};
    RecordingDrives drives{log};
    RecordingSound sound{log};
    Platform platform{app, ui, bitmaps, desktop, drives, sound, sound};
};

}  // namespace mendrix::test
