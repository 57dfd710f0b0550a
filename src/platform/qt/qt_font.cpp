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
    if (!spec.name.empty() && !isMsSansSerif(spec.name)) {
        font.setFamilies(QStringList{QString::fromStdString(spec.name)});
    }
    font.setStyleHint(QFont::SansSerif);
    if (spec.height != 0) font.setPixelSize(spec.height < 0 ? -spec.height : spec.height);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

}  // namespace mendrix::qt
