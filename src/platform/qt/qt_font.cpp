#include "platform/qt/qt_font.h"

namespace mendrix::qt {

QFont toQFont(const FontSpec& spec) {
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    const QString name = QString::fromStdString(spec.name);
    if (name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0 || name.isEmpty())
        font.setFamily(font.defaultFamily());
    else
        font.setFamily(name);
    // A positive height counts the line's leading too; taken as the pixel
    // size, the text comes out slightly larger than on Windows.
    if (spec.height != 0) font.setPixelSize(spec.height < 0 ? -spec.height : spec.height);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

}  // namespace mendrix::qt
