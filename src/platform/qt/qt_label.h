// A text label on a dialog: absolute geometry, its own font, colours and
// pointer, edge anchors, click and pointer-move hooks. Never a tooltip.
#pragma once

#include <QLabel>
#include <functional>

#include "platform/dialogs.h"

namespace mendrix::qt {

class QtLabel : public QLabel, public Label {
    Q_OBJECT

public:
    explicit QtLabel(QWidget* parent);

    void setBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
    void setAutoSize(bool on) override;
    void setCaption(const std::string& utf8) override;
    std::string caption() const override;
    void setFont(const FontSpec& spec) override;
    void setFontColour(Colour colour) override;
    Colour fontColour() const override { return fontColour_; }
    void setBackground(std::optional<Colour> colour) override;
    void setAlignment(LabelAlign align) override;
    void setCursor(Cursor cursor) override;
    void setAnchorsRightBottom() override;
    void setAnchorsLeftBottom() override;
    void setOnClick(std::function<void()> handler) override { onClick_ = std::move(handler); }
    void setOnMouseMove(std::function<void(Point)> handler) override {
        onMouseMove_ = std::move(handler);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void fitToCaption();
    void keepMargins();
    void followParent(QSize parentSize);

    bool autoSize_ = true;
    bool pressed_ = false;
    bool anchorRight_ = false;
    bool anchorBottom_ = false;
    // Distances to the parent's right and bottom edges, kept by the anchors.
    int rightMargin_ = 0;
    int bottomMargin_ = 0;
    Colour fontColour_ = FontSpec{}.colour;
    std::function<void()> onClick_;
    std::function<void(Point)> onMouseMove_;
};

}  // namespace mendrix::qt
