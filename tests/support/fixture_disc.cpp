/*
 * Fills a temporary folder with the files of a small disc and returns the full path of each file
 * written. The solid-colour picture() paints an image and passes it to the other overload, which
 * picks the format; writeMenu() uses it for three skins and then writes the configuration that
 * names them.
 */
#include "fixture_disc.h"

#include <QString>
#include <algorithm>
#include <stdexcept>

namespace mendrix::test {

FixtureDisc::FixtureDisc() = default;

std::filesystem::path FixtureDisc::write(const std::filesystem::path& relative, const std::string& text) const {
    const auto path = file(relative);
    writeFile(path, text);
    return path;
}

std::filesystem::path FixtureDisc::picture(const std::filesystem::path& relative, const QImage& image) const {
    const auto path = file(relative);
    std::filesystem::create_directories(path.parent_path());
    std::string extension = relative.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool jpeg = extension == ".jpg" || extension == ".jpeg";
    const QImage pixels = image.convertToFormat(QImage::Format_RGB888);
    // JPEG is lossy even at 95, so tests that compare exact colours need a bitmap.
    if (!pixels.save(QString::fromStdString(path.string()), jpeg ? "JPEG" : "BMP", jpeg ? 95 : -1))
        throw std::runtime_error("cannot write picture " + path.string());
    return path;
}

std::filesystem::path FixtureDisc::picture(const std::filesystem::path& relative, QSize size, QColor colour) const {
    QImage image(size, QImage::Format_RGB888);
    image.fill(colour);
    return picture(relative, image);
}

void FixtureDisc::writeMenu(const std::string& mainKeys, const std::string& sections, QSize size) const {
    picture("normal.bmp", size, kNormal);
    picture("over.bmp", size, kOver);
    picture("click.bmp", size, kPressed);
    std::string text = "[main]\nSizeX=" + std::to_string(size.width()) + "\nSizeY=" + std::to_string(size.height()) +
                       "\nbackground=normal.bmp\nbackover=over.bmp\nbackclick=click.bmp\n" + mainKeys;
    // Without this newline, keys ending in "a=1" and a section "[b]" would run together as
    // "a=1[b]".
    if (!text.empty() && text.back() != '\n') text += '\n';
    writeIni(text + sections);
}

}  // namespace mendrix::test
