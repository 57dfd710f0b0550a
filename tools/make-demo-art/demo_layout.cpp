/*
 * Turns the menu's INI file into a DemoLayout. The file is first read whole into nested maps keyed
 * by lower-case section and key, so lookups here must be spelt in lower case too. Strings then
 * become numbers, rectangles and colours on the way into the layout. A missing key gives a
 * default, while a malformed number throws.
 */
#include "demo_layout.h"

#include <QFile>
#include <QHash>
#include <QTextStream>
#include <stdexcept>

namespace {

using Section = QHash<QString, QString>;

// Section and key names are matched without regard to case, first one wins,
// as the menu's own reader does.
QHash<QString, Section> readIni(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    QHash<QString, Section> sections;
    Section* current = nullptr;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            // A repeated section header returns to the existing map, so its keys merge. The
            // pointer is replaced at each header, the one place where the outer hash can grow and
            // move its values.
            current = &sections[line.mid(1, line.size() - 2).trimmed().toLower()];
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        // Skips lines before the first section, lines without "=" and lines with nothing before
        // it.
        if (!current || eq <= 0) continue;
        const QString key = line.left(eq).trimmed().toLower();
        if (!current->contains(key)) current->insert(key, line.mid(eq + 1).trimmed());
    }
    return sections;
}

int number(const Section& section, const char* key, int fallback) {
    const QString text = section.value(key);
    if (text.isEmpty()) return fallback;
    bool ok = false;
    // "$FF" is read as hexadecimal 255. Base 0 also accepts "0x" and takes a leading zero as
    // octal, so "010" is 8.
    const int value = text.startsWith('$') ? text.mid(1).toInt(&ok, 16) : text.toInt(&ok, 0);
    if (!ok) throw std::runtime_error(std::string("not a number: ") + key + "=" + text.toStdString());
    return value;
}

QRect rectOf(const Section& section) {
    return QRect(number(section, "left", -1), number(section, "top", -1),
                 number(section, "width", 0), number(section, "height", 0));
}

// Colours in the file are 0x00BBGGRR; only numbers are used by the demo.
QColor colourOf(const Section& section, const char* key, QColor fallback) {
    if (!section.contains(key)) return fallback;
    // "$FF8000" gives red 0, green 128, blue 255, as red sits in the lowest byte.
    const unsigned bgr = static_cast<unsigned>(number(section, key, 0));
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

}  // namespace

DemoLayout readDemoLayout(const QString& iniPath) {
    const auto sections = readIni(iniPath);
    DemoLayout layout;
    const Section main = sections.value("main");
    layout.size = QSize(number(main, "sizex", 640), number(main, "sizey", 460));
    layout.title = (main.value("company") + ' ' + main.value("program")).trimmed();
    // Filled by position, so the order must match the fields of DemoFiles; all are strings, and a
    // swap would still compile.
    layout.files = {main.value("background"), main.value("backover"), main.value("backclick"),
                    main.value("iconfile"),   main.value("soundover"), main.value("soundclick"),
                    main.value("onloadsound")};
    // Numbers may have gaps; a button without an action is left out.
    for (int i = 0; i <= 100; ++i) {
        const Section button = sections.value(QString("button#%1").arg(i));
        if (button.value("action").isEmpty()) continue;
        layout.buttons.push_back({rectOf(button), button.value("name")});
    }
    const Section text = sections.value("textinfo");
    const QRect panel = rectOf(text);
    if (panel.left() >= 0 && panel.top() >= 0) layout.panel = panel;
    layout.panelColour = colourOf(text, "backgroundcolor", Qt::white);
    return layout;
}
