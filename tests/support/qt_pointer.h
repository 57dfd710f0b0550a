// Pointer input delivered to a shown top-level widget's window, so that Qt
// picks the child under the point as it does for real input.
#pragma once

#include <QPoint>
#include <QWidget>

namespace mendrix::test {

void pointerMove(QWidget& window, QPoint at);
void pointerPress(QWidget& window, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void pointerRelease(QWidget& window, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void pointerDoubleClick(QWidget& window, QPoint at);
// Press and release at one point.
void pointerClick(QWidget& window, QPoint at, Qt::MouseButton button = Qt::LeftButton);

// The centre of a child widget, in its window's coordinates.
QPoint centreOf(const QWidget& child);

}  // namespace mendrix::test
