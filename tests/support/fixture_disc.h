// Fixture discs for tests: a temporary folder with a configuration file and
// solid-colour skin pictures, built in a few lines.
#pragma once

#include "temp_dir.h"

#include <QColor>
#include <QImage>
#include <QSize>

namespace mendrix::test {

class FixtureDisc {
public:
    static inline const QColor kNormal{0x20, 0x40, 0x80};
    static inline const QColor kOver{0xFF, 0xC0, 0x40};
    static inline const QColor kPressed{0x80, 0x20, 0x20};

    FixtureDisc();

    const std::filesystem::path& dir() const { return dir_.path(); }
    std::filesystem::path ini() const { return dir_ / "mendrix.ini"; }
    std::filesystem::path file(const std::filesystem::path& relative) const { return dir_ / relative; }

    // Any file of the disc, parent folders made as needed.
    std::filesystem::path write(const std::filesystem::path& relative, const std::string& text) const;
    std::filesystem::path writeIni(const std::string& text) const { return write("mendrix.ini", text); }

    // A picture in the format its extension names: JPEG for .jpg and .jpeg in
    // any case, a 24-bit Windows bitmap otherwise. Throws when it cannot be written.
    std::filesystem::path picture(const std::filesystem::path& relative, const QImage& image) const;
    std::filesystem::path picture(const std::filesystem::path& relative, QSize size, QColor colour) const;

    // normal.bmp, over.bmp and click.bmp in kNormal, kOver and kPressed, and a
    // mendrix.ini whose [main] names them and sets SizeX and SizeY, followed by
    // more [main] keys and then further sections, both as INI text.
    void writeMenu(const std::string& mainKeys = {}, const std::string& sections = {},
                   QSize size = {640, 460}) const;

private:
    TempDir dir_{"mendrix-disc"};
};

}  // namespace mendrix::test
