#include "platform/qt/qt_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace mendrix::qt {

namespace {

bool isMsSansSerif(const std::string& name) {
    return QString::fromStdString(name).compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QFont toQFont(const FontSpec& spec) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    if (isMsSansSerif(spec.name)) {
        // A bitmap font on Windows, never smoothed: its glyph pixels are all
        // of the text colour, which the progress bar's text transfer needs.
        font.setStyleStrategy(QFont::NoAntialias);
    } else if (!spec.name.empty()) {
        font.setFamilies(QStringList{QString::fromStdString(spec.name)});
    }
    if (spec.height != 0) font.setPixelSize(spec.height < 0 ? -spec.height : spec.height);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

}  // namespace mendrix::qt
