// The small secondary windows: the loading screen and the About box.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/bitmap.h"
#include "platform/types.h"
#include "platform/window.h"

namespace mendrix {

class GraphicControl;  // platform/graphic_control.h

struct FontSpec {
    std::string name = "MS Sans Serif";
    int32_t height = -11;  // negative: character height in pixels at 96 dpi
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int32_t charset = 1;  // DEFAULT_CHARSET
    Colour colour = kSystemColourFlag | 8;  // clWindowText
};

// The borderless loading screen: a centred picture above a bottom panel
// that holds the progress bar.
class LoadingWindow {
public:
    virtual ~LoadingWindow() = default;
    virtual void setClientSize(int32_t width, int32_t height) = 0;
    virtual int32_t clientWidth() const = 0;
    virtual int32_t clientHeight() const = 0;
    virtual void move(Point topLeft) = 0;
    virtual Point position() const = 0;
    virtual void setSplash(BitmapPtr picture) = 0;  // null: an empty picture
    virtual void setPanelHeight(int32_t height) = 0;
    virtual GraphicControl& progressBar() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool visible() const = 0;
    // Paints the picture at once, outside the event loop.
    virtual void paintNow() = 0;
};

enum class LabelAlign { Left, Centre };

class Label {
public:
    virtual ~Label() = default;
    virtual void setBounds(int32_t left, int32_t top, int32_t width, int32_t height) = 0;
    virtual void setAutoSize(bool) = 0;
    virtual void setCaption(const std::string& utf8) = 0;
    virtual std::string caption() const = 0;
    virtual void setFont(const FontSpec&) = 0;
    virtual void setFontColour(Colour) = 0;
    virtual Colour fontColour() const = 0;
    virtual void setBackground(std::optional<Colour>) = 0;  // none: the form's colour
    virtual void setAlignment(LabelAlign) = 0;
    virtual void setCursor(Cursor) = 0;
    virtual void setAnchorsRightBottom() = 0;
    virtual void setAnchorsLeftBottom() = 0;
    virtual void setOnClick(std::function<void()>) = 0;
    virtual void setOnMouseMove(std::function<void(Point)>) = 0;
};

// A fixed-border modal dialog holding labels.
class DialogWindow {
public:
    virtual ~DialogWindow() = default;
    virtual void setCaption(const std::string& utf8) = 0;
    virtual void setClientSize(int32_t width, int32_t height) = 0;
    virtual void move(Point topLeft) = 0;
    virtual void setColour(Colour) = 0;
    virtual void setFont(const FontSpec&) = 0;
    virtual Label& addLabel() = 0;  // owned by the dialog
    virtual void setOnMouseMove(std::function<void(Point)>) = 0;
    virtual void showModal() = 0;  // returns when the dialog closes
    virtual void close() = 0;
};

}  // namespace mendrix
