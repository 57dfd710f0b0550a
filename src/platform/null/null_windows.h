// The windows of the null platform: they keep what is set on them and show
// nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/graphic_control.h"
#include "platform/platform.h"
#include "platform/rich_text.h"
#include "platform/window.h"

namespace mendrix::null {

// Remembers position, visibility and text, so that code reading them back sees what it set; size
// and colours are dropped.
class NullTextBox : public RichTextBox {
public:
    // The design's text is taken as it stands, without the test for plain text that setText makes.
    explicit NullTextBox(const TextPanelDefinition& design = {})
        : left_(design.bounds.left), top_(design.bounds.top), visible_(design.visible), text_(design.text) {}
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
        // The assignment copies the bytes, so the view need not outlive the call.
        if (kind == TextKind::Plain) text_ = bytes;
    }
    std::string plainText() const override { return text_; }
    void updateNow() override {}
    // Nothing here calls the handler. It lands in a public member so that a test can raise the
    // event itself; check that it is set first, since calling an empty std::function throws.
    void setOnEnter(std::function<void()> f) override { onEnter = std::move(f); }
    std::function<void()> onEnter;

private:
    int32_t left_, top_;
    bool visible_;
    std::string text_;
};

// Takes its starting size, position and text panel from the form and then follows the setters. No
// setter raises an event, so a caller that waits for one after a move or resize waits in vain.
class NullMenuWindow : public MenuWindow {
public:
    explicit NullMenuWindow(const FormDefinition& design = {})
        : w_(design.clientWidth), h_(design.clientHeight), pos_(design.position), text_(design.textPanel) {}
    // Only the pointer is kept, not ownership: whoever sends events through it must make sure that
    // the receiver is still alive.
    void setEvents(WindowEvents* e) override { events = e; }
    void setClientSize(int32_t w, int32_t h) override { w_ = w, h_ = h; }
    int32_t clientWidth() const override { return w_; }
    int32_t clientHeight() const override { return h_; }
    // There is no frame or title bar, so the outer size is the client size: a 400 by 300 client
    // area reports 400 by 300 outside too.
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
    // The panel is a member of the window, so the reference is good for as long as the window
    // lives.
    RichTextBox& textPanel() override { return text_; }
    void clearActiveControl() override {}
    void show() override {}
    void close() override {}

    // Public, so that a test can play the user and call the receiver directly; null until
    // setEvents is called.
    WindowEvents* events = nullptr;

private:
    int32_t w_, h_;
    Point pos_;
    std::string caption_;
    NullTextBox text_;
};

// Measures every text as empty and draws nothing; reads give kInvalidPixel.
class NullCanvas : public Canvas {
public:
    void setPenColour(Colour) override {}
    void setBrushColour(Colour) override {}
    void rectangle(const Rect&) override {}
    void moveTo(Point) override {}
    void lineTo(Point) override {}
    void fillRect(const Rect&) override {}
    void setFont(const FontSpec&) override {}
    Size textExtent(const std::string&) override { return {}; }
    void textOut(Point, const std::string&) override {}
    Colour pixel(Point) override { return kInvalidPixel; }
    // Nothing is stored, so reading the same point afterwards still gives kInvalidPixel.
    void setPixel(Point, Colour) override {}
    void draw(Point, const OffscreenImage&) override {}
};

// Never paints: the paint callback is kept and not called.
class NullGraphicControl : public GraphicControl {
public:
    void setBounds(int32_t left, int32_t top, int32_t width, int32_t height) override {
        // Kept as edges, not as a size: setBounds(10, 20, 30, 40) stores 10, 20, 40, 60.
        bounds_ = Rect{left, top, left + width, top + height};
    }
    int32_t left() const override { return bounds_.left; }
    int32_t top() const override { return bounds_.top; }
    int32_t width() const override { return bounds_.width(); }
    int32_t height() const override { return bounds_.height(); }
    // Whatever the callback captured stays alive until it is replaced or the control is destroyed.
    void setOnPaint(std::function<void(Canvas&)> paint) override { paint_ = std::move(paint); }
    void invalidate() override {}
    void paintNow() override {}
    std::unique_ptr<OffscreenImage> createImage(int32_t width, int32_t height) override;
    Canvas& canvas() override { return canvas_; }

private:
    Rect bounds_;
    std::function<void(Canvas&)> paint_;
    NullCanvas canvas_;
};

// Starts hidden, with a client size of zero by zero; size, position and visibility then follow the
// calls.
class NullLoadingWindow : public LoadingWindow {
public:
    void setClientSize(int32_t w, int32_t h) override { w_ = w, h_ = h; }
    int32_t clientWidth() const override { return w_; }
    int32_t clientHeight() const override { return h_; }
    void move(Point p) override { pos_ = p; }
    Point position() const override { return pos_; }
    void setSplash(BitmapPtr) override {}
    // The progress bar's bounds do not follow the panel height; they change only through its own
    // setBounds.
    void setPanelHeight(int32_t) override {}
    // The bar belongs to the window, so the reference must not be used after the window is gone.
    GraphicControl& progressBar() override { return bar_; }
    void show() override { visible_ = true; }
    void hide() override { visible_ = false; }
    bool visible() const override { return visible_; }
    void paintNow() override {}

private:
    int32_t w_ = 0, h_ = 0;
    Point pos_;
    bool visible_ = false;
    NullGraphicControl bar_;
};

// Keeps the caption and the font colour, the two values that can be read back.
class NullLabel : public Label {
public:
    void setBounds(int32_t, int32_t, int32_t, int32_t) override {}
    void setAutoSize(bool) override {}
    void setCaption(const std::string& c) override { caption_ = c; }
    std::string caption() const override { return caption_; }
    void setFont(const FontSpec&) override {}
    void setFontColour(Colour c) override { colour_ = c; }
    Colour fontColour() const override { return colour_; }
    void setBackground(std::optional<Colour>) override {}
    void setAlignment(LabelAlign) override {}
    void setCursor(Cursor) override {}
    void setAnchorsRightBottom() override {}
    void setAnchorsLeftBottom() override {}
    // The handler is dropped at once, unlike the one of NullTextBox, so a click cannot be played
    // through the label.
    void setOnClick(std::function<void()>) override {}
    void setOnMouseMove(std::function<void(Point)>) override {}

private:
    std::string caption_;
    Colour colour_ = 0;
};

// Its modal loop returns at once.
class NullDialogWindow : public DialogWindow {
public:
    void setCaption(const std::string&) override {}
    void setClientSize(int32_t, int32_t) override {}
    void move(Point) override {}
    void setColour(Colour) override {}
    void setFont(const FontSpec&) override {}
    // Each label has its own allocation: when the vector grows, only the pointers move, and
    // references handed out earlier stay valid until the dialog is destroyed.
    Label& addLabel() override { return *labels_.emplace_back(std::make_unique<NullLabel>()); }
    void setOnMouseMove(std::function<void(Point)>) override {}
    void showModal() override {}
    void close() override {}

private:
    std::vector<std::unique_ptr<NullLabel>> labels_;
};

// Has no state of its own: each call makes a new window, independent of the others and owned by
// the caller.
class NullUi : public Ui {
public:
    std::unique_ptr<MenuWindow> createMenuWindow(const FormDefinition& form) override {
        return std::make_unique<NullMenuWindow>(form);
    }
    std::unique_ptr<LoadingWindow> createLoadingWindow() override { return std::make_unique<NullLoadingWindow>(); }
    std::unique_ptr<DialogWindow> createDialog() override { return std::make_unique<NullDialogWindow>(); }
};

}  // namespace mendrix::null
