/*
 * Turns pointer actions on a widget into mouse events for its QWindow. The press, release and move
 * functions go through send(), which adds the global position, and clicks are built from those.
 * sendEvent() delivers directly, so the handlers have run when a call returns.
 */
#include "qt_pointer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

namespace mendrix::test {

namespace {

void send(QWidget& window, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons held) {
    QWindow* handle = window.windowHandle();
    QMouseEvent event(type, QPointF(at), QPointF(window.mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(handle, &event);
}

}  // namespace

void pointerMove(QWidget& window, QPoint at) {
    send(window, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

void pointerPress(QWidget& window, QPoint at, Qt::MouseButton button) {
    send(window, QEvent::MouseButtonPress, at, button, button);
}

void pointerRelease(QWidget& window, QPoint at, Qt::MouseButton button) {
    // The held buttons describe the state after the event: a press includes its own button, a
    // release no longer does.
    send(window, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

void pointerDoubleClick(QWidget& window, QPoint at) {
    // Qt's double click takes the place of the second press: press, release, double click,
    // release.
    pointerClick(window, at);
    send(window, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    pointerRelease(window, at);
}

void pointerClick(QWidget& window, QPoint at, Qt::MouseButton button) {
    pointerPress(window, at, button);
    pointerRelease(window, at, button);
}

QPoint centreOf(const QWidget& child) {
    // QRect's centre rounds down: a 100 by 40 child at (10, 10) gives (59, 29).
    return child.mapTo(child.window(), child.rect().center());
}

}  // namespace mendrix::test
