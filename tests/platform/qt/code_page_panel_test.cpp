// The same text written through each Windows code page and as \uN escapes
// shows the same pixels in the information panel.
#include <gtest/gtest.h>

#include <iconv.h>

#include <QImage>
#include <QWidget>

#include "app/form_definitions.h"
#include "config/action_button.h"
#include "config/utf8.h"
#include "menu/info_text.h"
#include "platform/qt/qt_rich_text_box.h"
#include "support/temp_dir.h"

namespace mendrix::qt {
namespace {

// The UTF-8 text in the code page, as the writer's own converter stores it.
std::string encode(const std::string& utf8, const char* page) {
    // iconv_open takes the target encoding first and the source second.
    const iconv_t cd = iconv_open(page, "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << page;
    // Four output bytes for each input byte leave ample room for these pages; the unused rest is
    // cut off below. The Greek text has 16 UTF-8 bytes, so 64 are reserved, 8 are written, 56
    // remain in toLeft and the string shrinks to 8.
    std::string out(utf8.size() * 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* to = out.data();
    size_t toLeft = out.size();
    // The call advances both pointers and lowers both counts. It returns -1 for a character the
    // page lacks, so each text must be fully encodable in its page.
    EXPECT_NE(iconv(cd, &in, &inLeft, &to, &toLeft), size_t(-1)) << page;
    iconv_close(cd);
    out.resize(out.size() - toLeft);
    return out;
}

// Every byte as \'hh, as Word and WordPad write text beyond ASCII.
std::string hexEscaped(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        out += "\\'";
        // The cast matters where char is signed: byte 0xE9 would otherwise be a negative index.
        // Here it gives digits 14 and 9, written as \'e9.
        out += digits[uint8_t(c) >> 4];
        out += digits[uint8_t(c) & 15];
    }
    return out;
}

std::string unicodeEscaped(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        // NextUtf8 moves i past the character it reads, which is why the loop header has no
        // increment.
        const char32_t c = NextUtf8(utf8, i);
        out += "\\u" + std::to_string(c > 32767 ? int(c) - 65536 : int(c)) + "?";
    }
    return out;
}

struct PageCase {
    const char* name;
    const char* iconvName;
    std::string header;  // what names the code page: \ansicpg, \mac or a font's \fcharset
    std::string text;
};

class CodePagePanel : public testing::Test {
protected:
    CodePagePanel() {
        window_.resize(400, 100);
        box_.setLeft(0);
        box_.setTop(0);
        box_.setWidth(400);
        box_.setHeight(100);
        box_.setVisible(true);
        window_.show();
    }
    // The RTF as a button's description file, shown as a hover shows it.
    QImage shown(const std::string& rtf) {
        // Each call overwrites the same file and then builds a new Description, so the panel gets
        // the text of this call.
        test::writeFile(dir_ / "info.rtf", rtf);
        TActionButton button;
        button.InfoText = std::make_shared<Description>((dir_ / "info.rtf").string());
        ShowInfoText(button, box_);
        // Bringing every grab to one pixel format lets the images be compared with ==.
        return box_.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    test::TempDir dir_;
    // Must stay ahead of box_, which takes its address: members are built in this order and
    // destroyed in reverse.
    QWidget window_;
    QtRichTextBox box_{&window_, form::kMainForm.textPanel};
};

TEST_F(CodePagePanel, EveryCodePageShowsAsItsUnicodeEscapes) {
    const std::string font = "{\\fonttbl{\\f0\\fnil\\fcharset";
    // The Greek, Turkish, Hebrew, Arabic and Baltic headers all say \ansicpg1252, so only the
    // font's \fcharset names their real page. The East Asian and Thai ones name it in both places,
    // and MacRoman uses \mac with charset 77.
    const PageCase cases[] = {
        {"Japanese", "CP932", "\\ansicpg932" + font + "128 DejaVu Sans;}}", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88 \xE3\x82\xBD"},
        {"SimplifiedChinese", "CP936", "\\ansicpg936" + font + "134 DejaVu Sans;}}", "\xE4\xB8\xAD\xE6\x96\x87 \xE7\xAE\x80\xE4\xBD\x93"},
        {"Korean", "CP949", "\\ansicpg949" + font + "129 DejaVu Sans;}}", "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4"},
        {"TraditionalChinese", "CP950", "\\ansicpg950" + font + "136 DejaVu Sans;}}", "\xE4\xB8\xAD\xE6\x96\x87 \xE7\xB9\x81\xE9\xAB\x94"},
        {"Greek", "CP1253", "\\ansicpg1252" + font + "161 DejaVu Sans;}}", "\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xB7\xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1"},
        {"Turkish", "CP1254", "\\ansicpg1252" + font + "162 DejaVu Sans;}}", "\xC4\xB0stanbul \xC4\x9F\xC5\x9F"},
        {"Hebrew", "CP1255", "\\ansicpg1252" + font + "177 DejaVu Sans;}}", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},
        {"Arabic", "CP1256", "\\ansicpg1252" + font + "178 DejaVu Sans;}}", "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7"},
        {"Baltic", "CP1257", "\\ansicpg1252" + font + "186 DejaVu Sans;}}", "\xC4\x85\xC4\x8D\xC4\x99\xC4\x97\xC4\xAF\xC5\xA1"},
        {"Thai", "CP874", "\\ansicpg874" + font + "222 DejaVu Sans;}}", "\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA\xE0\xB8\x94\xE0\xB8\xB5"},
        {"MacRoman", "MACINTOSH", "\\mac" + font + "77 DejaVu Sans;}}", "Caf\xC3\xA9 \xE2\x80\xA2 na\xC3\xAFve"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage throughPage = shown("{\\rtf1" + c.header + "\\f0\\fs20 " + hexEscaped(encode(c.text, c.iconvName)) + "\\par}");
        const QImage asUnicode = shown("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil\\fcharset0 DejaVu Sans;}}\\f0\\fs20\\uc1 " +
                                       unicodeEscaped(c.text) + "\\par}");
        EXPECT_EQ(box_.plainText(), c.text);
        EXPECT_TRUE(throughPage == asUnicode);
        // What the panel showed before the converter: the bytes read as Windows-1252.
        const QImage asWestern = shown("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil\\fcharset0 DejaVu Sans;}}\\f0\\fs20 " +
                                       hexEscaped(encode(c.text, c.iconvName)) + "\\par}");
        // Proves that the comparison can fail: in MacRoman é is byte 0x8E, which Windows-1252
        // shows as Ž. Were these images equal, the match above would say nothing about the code
        // page.
        EXPECT_FALSE(asWestern == asUnicode);
    }
}

}  // namespace
}  // namespace mendrix::qt
