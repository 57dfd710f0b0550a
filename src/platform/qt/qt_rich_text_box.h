// The information panel as a read-only, frameless QTextEdit.
#pragma once

#include <QPointer>
#include <QWidget>

#include "menu/rich_document.h"
#include "platform/rich_text.h"

class QTextEdit;

namespace mendrix::qt {

// A child of `parent` with the geometry, visibility and text of `design`,
// 11-pixel "MS Sans Serif" (or the default sans family). Holds the geometry
// it was given even where Qt cannot (a negative size shows as empty).
class QtRichTextBox : public RichTextBox {
public:
    QtRichTextBox(QWidget* parent, const TextPanelDefinition& design);
    ~QtRichTextBox() override;
    QtRichTextBox(const QtRichTextBox&) = delete;
    QtRichTextBox& operator=(const QtRichTextBox&) = delete;

    QWidget* widget() const;

    void setLeft(int32_t) override;
    void setTop(int32_t) override;
    void setHeight(int32_t) override;
    void setWidth(int32_t) override;
    int32_t left() const override { return left_; }
    int32_t top() const override { return top_; }
    void setBackground(Colour) override;
    void setTextColour(Colour) override;
    void setVisible(bool) override;
    bool visible() const override;
    // RTF goes through our reader, which Qt lacks.
    void setText(std::string_view bytes, TextKind kind) override;
    std::string plainText() const override;
    void updateNow() override;
    void setOnEnter(std::function<void()>) override;

    void setDocument(const RichDocument&);
    void setPlainText(std::string_view utf8);

private:
    void applyGeometry();
    void setPaletteColour(int role, Colour colour);

    QPointer<QTextEdit> edit_;
    std::function<void()> onEnter_;
    int32_t left_, top_, width_, height_;
};

}  // namespace mendrix::qt
