// The parts of a menu's configuration file that its pictures are drawn
// from: window size, button rectangles with their names, and the text panel.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QVector>

struct DemoButton {
    QRect rect;
    QString name;
};

// File names as the [main] section gives them, relative to the INI's folder.
struct DemoFiles {
    QString normal, over, pressed, icon, soundOver, soundClick, soundLoad;
};

struct DemoLayout {
    QSize size{640, 460};
    QString title;  // Company and Program, as the window caption joins them
    DemoFiles files;
    QVector<DemoButton> buttons;
    QRect panel;  // empty when the configuration has no visible panel
    QColor panelColour{Qt::white};
};

// Reads the layout from an INI file; throws std::runtime_error when the
// file cannot be read or a value is not a number.
DemoLayout readDemoLayout(const QString& iniPath);
