// The skinned menu window on a frameless top-level QWidget.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QRect>

#include "platform/window.h"

class QWidget;

namespace mendrix::qt {

class MenuWidget;

// Makes the information panel as a child of the given window widget.
using TextPanelFactory =
    std::function<std::unique_ptr<RichTextBox>(QWidget* parent, const TextPanelDefinition& design)>;

class QtMenuWindow : public MenuWindow {
public:
    QtMenuWindow(const FormDefinition& design, const TextPanelFactory& makeTextPanel);
    ~QtMenuWindow() override;

    void setEvents(WindowEvents* events) override;

    void setClientSize(int32_t width, int32_t height) override;
    int32_t clientWidth() const override;
    int32_t clientHeight() const override;
    int32_t outerWidth() const override;
    int32_t outerHeight() const override;
    Point position() const override;
    void move(Point topLeft) override;

    void setCaption(const std::string& utf8) override;
    std::string caption() const override;

    void setNormalPicture(BitmapPtr normal) override;
    void restoreRect(const Rect& r) override;
    void paintDirect(const Bitmap& skin, const Rect& r) override;

    void setPictureCursor(Cursor cursor) override;

    void setShapeRects(const std::vector<Rect>& rects) override;
    void setShapePolygon(const std::vector<Point>& vertices) override;
    void setClearBackground() override;

    RichTextBox& textPanel() override;
    void clearActiveControl() override;

    void show() override;
    void close() override;

    QWidget* widget() const;
    // Starts recording the bounding rectangle of every paint event afresh;
    // nothing is recorded before the first call.
    void startPaintLog();
    const std::vector<QRect>& paintLog() const;

private:
    // Declared before the panel, so that the panel, a child widget, is destroyed first.
    std::unique_ptr<MenuWidget> widget_;
    std::unique_ptr<RichTextBox> textPanel_;
};

}  // namespace mendrix::qt
