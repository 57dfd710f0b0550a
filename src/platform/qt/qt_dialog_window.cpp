/*
 * Implements the dialog on QDialog: the caller sets caption, size, colours and labels, then
 * showModal() blocks in a nested event loop until the dialog is dismissed. Mouse moves during that
 * time reach the caller's handler, which may end the loop through close().
 */
#include "platform/qt/qt_dialog_window.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/qt/qt_font.h"
#include "platform/qt/qt_label.h"
#include "platform/qt/system_colours.h"

namespace mendrix::qt {

QtDialogWindow::QtDialogWindow()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    // Without tracking, Qt reports moves only while a button is held down.
    setMouseTracking(true);
}

void QtDialogWindow::setCaption(const std::string& utf8) {
    setWindowTitle(QString::fromStdString(utf8));
}

void QtDialogWindow::setClientSize(int32_t width, int32_t height) { setFixedSize(width, height); }

void QtDialogWindow::move(Point topLeft) { QDialog::move(topLeft.x, topLeft.y); }

void QtDialogWindow::setColour(Colour colour) {
    // Changing one role in a copy of the current palette keeps the text colour from setFont(), so
    // the two may be called in either order.
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(colour));
    setPalette(p);
    setAutoFillBackground(true);
}

void QtDialogWindow::setFont(const FontSpec& spec) {
    QDialog::setFont(toQFont(spec));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, toQColor(spec.colour));
    setPalette(p);
}

Label& QtDialogWindow::addLabel() {
    auto* label = new QtLabel(this);
    // A child added to a window already on screen stays hidden until it is shown itself.
    label->show();
    return *label;
}

void QtDialogWindow::showModal() { exec(); }

// Hides the dialog and makes exec() return.
void QtDialogWindow::close() { reject(); }

void QtDialogWindow::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    const QPoint at = event->position().toPoint();
    if (onMouseMove_) onMouseMove_(Point{at.x(), at.y()});
}

void QtDialogWindow::keyPressEvent(QKeyEvent* event) {
    // Without a Cancel button, Escape does not close the box.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::unique_ptr<DialogWindow> CreateQtDialog() { return std::make_unique<QtDialogWindow>(); }

}  // namespace mendrix::qt
