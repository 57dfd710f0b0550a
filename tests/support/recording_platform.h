// Recording stand-ins for the platform, for driving the menu's handlers
// directly: each call leaves a line in a shared log.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/null/null_application.h"
#include "platform/null/null_services.h"
#include "platform/null/null_windows.h"
#include "platform/platform.h"

namespace mendrix::test {

using Log = std::vector<std::string>;

// A bitmap without pixels: a size, and a name that identifies it in the log.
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

// The null platform's panel, window and application: they keep what is set
// on them and show nothing. Tests derive from them (and from the null
// drives) to note the calls they look at.
using StandInTextBox = null::NullTextBox;
using StandInWindow = null::NullMenuWindow;
using StandInApplication = null::NullApplication;

// Keeps the text as the null panel does and also logs each change.
class RecordingTextBox : public StandInTextBox {
public:
    RecordingTextBox(Log& log, const TextPanelDefinition& design) : StandInTextBox(design), log_(log) {}
    void setText(std::string_view bytes, TextKind kind) override {
        StandInTextBox::setText(bytes, kind);
        // Rich text leaves only "text rich", without its bytes; any other kind is logged in full,
        // so "Hello" gives "text Hello".
        log_.push_back(kind == TextKind::Rtf ? "text rich" : "text " + std::string(bytes));
    }

private:
    Log& log_;
};

// Logs what the menu asks of its window. Only move() also reaches the null window; restoreRect(),
// paintDirect(), clearActiveControl() and close() leave a line and change nothing, so the window
// object lives on after close().
class RecordingWindow : public StandInWindow {
public:
    RecordingWindow(Log& log, const FormDefinition& design)
        : StandInWindow(design), log_(log), text_(log, design.textPanel) {}
    void move(Point p) override {
        StandInWindow::move(p);
        log_.push_back("move " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    // A rectangle with left 10, top 20, right 110 and bottom 70 is logged as "restore
    // 10,20,110,70".
    void restoreRect(const Rect& r) override { log_.push_back("restore " + str(r)); }
    void paintDirect(const Bitmap& skin, const Rect& r) override {
        // The cast is unchecked, so the skin has to be a NamedBitmap, as the ones from NullBitmaps
        // are; another Bitmap type would be undefined behaviour.
        log_.push_back("paint " + static_cast<const NamedBitmap&>(skin).name + " " + str(r));
    }
    void setPictureCursor(Cursor c) override { cursor = c; }
    // Hands out the recording panel, so text set through the window lands in the same log, in
    // order with the window's own lines.
    RichTextBox& textPanel() override { return text_; }
    void clearActiveControl() override { log_.push_back("focus window"); }
    void close() override { log_.push_back("close"); }

    Cursor cursor = Cursor::Default;

private:
    Log& log_;
    RecordingTextBox text_;
};

// Lets handlers run to their end inside a test: terminate() only sets the flag that terminated()
// reports, and sleep() logs the duration and returns at once.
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
    // Filled by setMessageHook(), so a test can pass messages to the menu by calling it. Before
    // that it is empty, and calling it throws std::bad_function_call.
    std::function<void(AppMessage&, bool&)> hook;

private:
    Log& log_;
    std::string title_;
    bool terminated_ = false;
};

class RecordingUi : public Ui {
public:
    explicit RecordingUi(Log& log) : log_(log) {}
    std::unique_ptr<MenuWindow> createMenuWindow(const FormDefinition& form) override {
        auto w = std::make_unique<RecordingWindow>(log_, form);
        // The caller owns the window; this plain pointer lets a test reach it. It is valid only
        // while that window lives, and the next createMenuWindow() replaces it.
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
        // Starts nothing. The bars keep empty fields visible: verb "open", file "a.pdf", no
        // parameters and folder "docs" give "launch open|a.pdf||docs".
        log_.push_back("launch " + verb + "|" + file + "|" + params + "|" + dir);
        return {};
    }
    bool isExtensionRegistered(const std::string&) override { return true; }

private:
    Log& log_;
};

// Stands for the disc tray, which cannot run here.
class RecordingDrives : public null::NullDrives {
public:
    explicit RecordingDrives(Log& log) : log_(log) {}
    void eject(const std::string& m) override { log_.push_back("eject " + m); }
    // Keeps only the latest callback and ignores which drive it is for. Nothing here calls it: a
    // test invokes onGone itself to play the removal of the disc.
    void watchRemoval(const std::string&, std::function<void()> f) override { onGone = std::move(f); }
    std::function<void()> onGone;

private:
    Log& log_;
};

// Plays both sound roles in one object: player calls are logged, while the system setting is read
// from soundsOn, which a test can switch off. Asking for the setting leaves no line.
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
        // Only the size is read from the buffer; the pixels are not kept. The fixed name shows in
        // a paint line that the skin came this way.
        return std::make_shared<NamedBitmap>("jpeg", p.width, p.height);
    }
    // The path is not opened: whatever it names, the result is a 1 by 1 bitmap.
    BitmapPtr loadBmp(const std::string&) override { return std::make_shared<NamedBitmap>("bmp", 1, 1); }
    BitmapPtr loadIcon(const std::string&) override { return nullptr; }
};

// Everything together, wired into one Platform.
struct RecordingPlatform {
    // Has to stay the first member: the recorders below hold references to it, and members are
    // built in this order and destroyed in reverse, so the log outlives them.
    Log log;
    RecordingApplication app{log};
    RecordingUi ui{log};
    NullBitmaps bitmaps;
    RecordingDesktop desktop{log};
    RecordingDrives drives{log};
    RecordingSound sound{log};
    // The sound object is passed twice, once as the player and once as the setting.
    Platform platform{app, ui, bitmaps, desktop, drives, sound, sound};
};

}  // namespace mendrix::test
