// A modal dialog of fixed size whose labels sit at absolute positions.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "platform/dialogs.h"

namespace mendrix::qt {

class QtDialogWindow : public QDialog, public DialogWindow {
    Q_OBJECT

public:
    QtDialogWindow();

    void setCaption(const std::string& utf8) override;
    void setClientSize(int32_t width, int32_t height) override;
    void move(Point topLeft) override;
    void setColour(Colour colour) override;
    void setFont(const FontSpec& spec) override;
    Label& addLabel() override;
    void setOnMouseMove(std::function<void(Point)> handler) override {
        onMouseMove_ = std::move(handler);
    }
    void showModal() override;
    void close() override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void(Point)> onMouseMove_;
};

// What the Qt user interface hands out for Ui::createDialog.
std::unique_ptr<DialogWindow> CreateQtDialog();

}  // namespace mendrix::qt
