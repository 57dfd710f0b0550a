/*
 * Translates a Colour value into a QColor in three steps: scheme colours go through a table onto
 * the desktop palette, the two special values become transparent, and the rest is split into its
 * red, green and blue bytes. No result is stored, so a changed desktop palette takes effect at the
 * next call.
 */
#include "platform/qt/system_colours.h"

#include <QGuiApplication>
#include <QPalette>

namespace mendrix::qt {

namespace {

// Windows scheme indices mapped onto the roles of the desktop palette.
QColor schemeColour(uint32_t index) {
    const QPalette p = QGuiApplication::palette();
    switch (index) {
        case 0: return p.color(QPalette::Button);              // clScrollBar
        case 1: return p.color(QPalette::Dark);                // clBackground
        case 2: case 27: return p.color(QPalette::Highlight);  // active caption
        case 3: case 28: return p.color(QPalette::Inactive, QPalette::Highlight);
        case 4: return p.color(QPalette::Window);              // clMenu
        case 5: return p.color(QPalette::Base);                // clWindow
        case 6: return p.color(QPalette::Shadow);              // clWindowFrame
        case 7: return p.color(QPalette::WindowText);          // clMenuText
        case 8: return p.color(QPalette::Text);                // clWindowText
        case 9: return p.color(QPalette::HighlightedText);     // clCaptionText
        case 10: case 11: return p.color(QPalette::Window);    // borders
        case 12: return p.color(QPalette::Dark);               // clAppWorkSpace
        case 13: return p.color(QPalette::Highlight);
        case 14: return p.color(QPalette::HighlightedText);
        case 15: return p.color(QPalette::Button);             // clBtnFace
        case 16: return p.color(QPalette::Dark);               // clBtnShadow
        case 17: return p.color(QPalette::Disabled, QPalette::Text);
        case 18: return p.color(QPalette::ButtonText);
        case 19: return p.color(QPalette::Inactive, QPalette::HighlightedText);
        case 20: return p.color(QPalette::Light);              // clBtnHighlight
        case 21: return p.color(QPalette::Shadow);             // cl3DDkShadow
        case 22: return p.color(QPalette::Midlight);           // cl3DLight
        case 23: return p.color(QPalette::ToolTipText);
        case 24: return p.color(QPalette::ToolTipBase);
        // Indices without an entry, such as 25, 26 and 29 and up, get the window colour.
        default: return p.color(QPalette::Window);
    }
}

}  // namespace

QColor toQColor(Colour colour) {
    // The low byte is the index: 0x8000000F gives 15, the button colour.
    if (isSystemColour(colour)) return schemeColour(colour & 0xFF);
    // Tested before the byte split, which would make clNone (0x1FFFFFFF) white and clDefault
    // (0x20000000) black.
    if (colour == clNone || colour == clDefault) return QColor(Qt::transparent);
    // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

}  // namespace mendrix::qt
