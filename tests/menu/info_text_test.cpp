/*
 * Checks how button descriptions and start files reach the text panel, using a real Qt text box in
 * a shown window. The fixture writes bytes to a temporary folder, a test passes them through
 * ShowInfoText or LoadTextFile, and the result is read back as plain text and as the weight of the
 * first character. The cases cover telling RTF from plain text, encodings, the length limit, and
 * files that are absent or unreadable. A QApplication must exist before the fixture is built,
 * since it creates widgets.
 */
#include "menu/info_text.h"
#include "menu/rtf_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QEvent>
#include <QTextBlock>
#include <QTextEdit>
#include <QWidget>

#include "app/form_definitions.h"
#include "platform/error.h"
#include "platform/qt/qt_rich_text_box.h"

namespace mendrix::test {
namespace {

namespace fs = std::filesystem;

class InfoTextTest : public testing::Test {
protected:
    InfoTextTest() {
        std::string pattern = (fs::temp_directory_path() / "info_text_XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        window_.resize(300, 300);
        // Moves the panel into the 300 by 300 window whatever its designed position, because Qt
        // does not paint a child that lies outside its parent.
        box_.setLeft(0);
        box_.setTop(0);
        box_.setVisible(true);
        window_.show();
        QApplication::processEvents();  // exposed, so that it can paint
    }
    ~InfoTextTest() override { fs::remove_all(dir_); }

    std::string write(const std::string& name, const std::string& bytes) {
        const fs::path path = dir_ / name;
        // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
        // statement, so the file is complete before anyone reads it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    QTextEdit* edit() { return qobject_cast<QTextEdit*>(box_.widget()); }

    // Looks at the first run of equally formatted text, so the first line must not be empty.
    bool firstCharBold() {
        return edit()->document()->firstBlock().begin().fragment().charFormat().fontWeight() ==
               QFont::Bold;
    }

    // A button whose LoadInfo file reads as `text` (lines each ending in CR).
    TActionButton WithInfo(std::string text) {
        TActionButton button;
        if (text.empty()) return button;
        std::replace(text.begin(), text.end(), '\r', '\n');
        // The counter gives each description its own file, so a second one in the same test does
        // not overwrite the first.
        button.InfoText = std::make_shared<Description>(write("info" + std::to_string(++infoFiles_) + ".txt", text));
        return button;
    }
    int infoFiles_ = 0;

    fs::path dir_;
    QWidget window_;
    // Declared after window_, so its parent exists when it is built and is still there when it is
    // destroyed.
    qt::QtRichTextBox box_{&window_, form::kMainForm.textPanel};
};

TEST_F(InfoTextTest, EmptyInfoTextLeavesTheContent) {
    ShowInfoText(WithInfo("one\r"), box_);
    ShowInfoText(WithInfo(""), box_);
    EXPECT_EQ(box_.plainText(), "one\n");
}

TEST_F(InfoTextTest, RtfShowsFormattedAndPlainTextLineByLine) {
    ShowInfoText(WithInfo("{\\rtf1 {\\b Bold} text\\par second}\r"), box_);
    EXPECT_EQ(box_.plainText(), "Bold text\nsecond");
    EXPECT_TRUE(firstCharBold());

    // Without the "{\rtf" opening the braces are ordinary text. Showing it after bold RTF also
    // proves that the earlier formatting does not carry over.
    ShowInfoText(WithInfo("{\\b not rtf}\rline two\r"), box_);
    EXPECT_EQ(box_.plainText(), "{\\b not rtf}\nline two\n");
    EXPECT_FALSE(firstCharBold());
}

// Counts the paints the panel receives while a call runs.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    // Returning false lets the event go on to the viewport, so counting does not suppress the
    // paint.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST_F(InfoTextTest, RedrawsAtOnce) {
    PaintCounter counter;
    // A QTextEdit paints its text on its viewport, so a filter on the edit itself would miss these
    // events. No events are processed after the call, so the paint has to happen inside
    // ShowInfoText.
    edit()->viewport()->installEventFilter(&counter);
    ShowInfoText(WithInfo("hello\r"), box_);
    EXPECT_GE(counter.paints, 1);
}

TEST_F(InfoTextTest, LoadsRtfAndPlainFiles) {
    struct Case {
        std::string bytes;
        std::string text;
        bool bold;
    };
    // A lone E9 byte is not valid UTF-8 and is read as a single-byte é, while the file with a byte
    // order mark is read as UTF-8. The mark itself never shows, even before RTF. The last literal
    // is split because "caf" consists of hex digits and would extend the \xBF escape.
    const Case cases[] = {
        {"{\\rtf1\\ansi {\\b caf\\'e9}\\par}", "caf\u00e9", true},
        {"\xEF\xBB\xBF{\\rtf1 {\\b bom}}", "bom", true},
        {"caf\xE9\r\nline two\r\n", "caf\u00e9\nline two\n", false},
        {"\xEF\xBB\xBF" "caf\xC3\xA9\nzwei", "caf\u00e9\nzwei", false},
    };
    for (const Case& c : cases) {
        LoadTextFile(box_, write("start.txt", c.bytes));
        EXPECT_EQ(box_.plainText(), c.text) << c.bytes;
        EXPECT_EQ(firstCharBold(), c.bold) << c.bytes;
    }
}

// A start file big because of its pictures shows all of its text; one of
// plain text is cut where the panel's limit is.
TEST_F(InfoTextTest, SixteenMegabyteFilesShowTheirWholeText) {
    std::string rtf = "{\\rtf1\\ansi First words.\\par ";
    const std::string picture = "{\\pict\\pngblip\\picw100\\pich100 " + std::string(1u << 20, 'a') + "}";
    // Each round adds one picture of 1 MiB, and every third round from 0 a second one. Rounds 0 to
    // 10 thus give 11 + 4 = 15 MiB and end the loop, with the small rest keeping the file under
    // the limit asserted below.
    for (int i = 0; rtf.size() < (size_t(15) << 20); ++i)
        rtf += "Picture " + std::to_string(i) + ":" + picture + (i % 3 ? "" : "{\\*\\shppict" + picture + "}") +
               "{\\object\\objemb{\\*\\objdata 01050000" + std::string(1000, 'f') + "}{\\result{\\pict\\bin6 {}{}}}}\\par ";
    rtf += "Last words.\\par}";
    ASSERT_LE(rtf.size(), kMaxTextFileBytes);
    LoadTextFile(box_, write("pictures.rtf", rtf));
    const std::string text = box_.plainText();
    // Searching backwards from position 0 can match only there, so this tests how the text starts.
    EXPECT_EQ(text.rfind("First words.\nPicture 0:\nPicture 1:", 0), 0u);
    EXPECT_NE(text.find("\nLast words."), std::string::npos);

    // The limit counts shown characters and not file bytes: 3 MiB of letters are cut and lose
    // their "end", though the far larger picture file kept its last words.
    LoadTextFile(box_, write("words.txt", std::string(3u << 20, 'w') + "end"));
    EXPECT_EQ(box_.plainText(), std::string(kMaxDocumentCharacters, 'w'));
    LoadTextFile(box_, write("words.rtf", "{\\rtf1 " + std::string(3u << 20, 'w') + "end}"));
    EXPECT_EQ(box_.plainText(), std::string(kMaxDocumentCharacters, 'w'));
}

TEST_F(InfoTextTest, MissingFileKeepsTheDesignedText) {
    EXPECT_NO_THROW(LoadTextFile(box_, (dir_ / "absent.rtf").string()));
    // A folder exists but is no regular file, and it is treated like an absent one: no error, and
    // the panel keeps its text.
    EXPECT_NO_THROW(LoadTextFile(box_, dir_.string()));
    EXPECT_EQ(box_.plainText(), "Text");
}

TEST_F(InfoTextTest, FileThatCannotBeReadIsAnError) {
    // A regular file whose first bytes cannot be read, even by root.
    const std::string name = "/proc/self/mem";
    try {
        LoadTextFile(box_, name);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file \"/proc/self/mem\"");
    }
    // The failed load must leave the panel as it was, not cleared.
    EXPECT_EQ(box_.plainText(), "Text");
}

}  // namespace
}  // namespace mendrix::test
