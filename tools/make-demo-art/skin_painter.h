// Draws the demo disc's pictures: the three skins share one background and
// one layout and differ only inside the button rectangles.
#pragma once

#include "demo_layout.h"

#include <QImage>

enum class SkinState { Normal, Over, Pressed };

QImage paintSkin(const DemoLayout& layout, SkinState state);
QImage paintSplash(const DemoLayout& layout);
QImage paintIcon(int size);
