// RTF written at test time by the writers disc authors use, read back.
#include "menu/rtf_reader.h"

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace mendrix {
namespace {

// Paragraphs joined by '|'.
std::string TextOf(const RichDocument& doc) {
    // The paragraph breaks are part of what is compared, so a writer's extra or missing \par would
    // show up as an extra or missing bar.
    std::string text;
    for (size_t p = 0; p < doc.paragraphs.size(); ++p) {
        if (p > 0) text += '|';
        for (const RichRun& run : doc.paragraphs[p].runs) text += run.text;
    }
    return text;
}

// A file that cannot be read as RTF records a failure with its path and gives an empty string, so
// the caller's comparison fails as well instead of reading an absent document.
std::string readBack(const std::filesystem::path& rtf) {
    const auto doc = ReadRtf(test::readFile(rtf));
    EXPECT_TRUE(doc.has_value()) << rtf;
    return doc ? TextOf(*doc) : std::string();
}

// The bullets, the tabs after them and the footnote number come from pandoc's own choice of
// control words, which may differ from the hand-written cases.
TEST(RtfFromRealWriters, PandocFootnoteMarksAndBullets) {
    // These programs are optional on a build machine; without them the test is skipped, not
    // failed.
    if (!test::onPath("pandoc")) GTEST_SKIP() << "pandoc not installed";
    test::TempDir dir;
    // The blank lines matter: Markdown needs them to keep the paragraph, the note and the list
    // apart.
    test::writeFile(dir / "n.md", "A note[^1] here.\n\n[^1]: The note text.\n\n- bullet one\n- bullet two\n");
    // With -s pandoc writes a complete document. Without it the output is a fragment that lacks
    // the {\rtf1 header, which ReadRtf rejects.
    const auto r = test::runProcess(
        {"pandoc", {"-s", (dir / "n.md").string(), "-t", "rtf", "-o", (dir / "n.rtf").string()}, {}, {}},
        std::chrono::seconds(60));
    ASSERT_TRUE(r.succeeded()) << r.err;
    // The mark turns into the number 1 in the sentence, while the text of the note is left out.
    EXPECT_EQ(readBack(dir / "n.rtf"), "A note1 here.|\u2022\tbullet one|\u2022\tbullet two");
}

TEST(RtfFromRealWriters, LibreOfficeGreekJapaneseAndAList) {
    if (!test::onPath("soffice")) GTEST_SKIP() << "LibreOffice not installed";
    test::TempDir dir;
    // The declared charset makes the converter read the bytes as UTF-8. Greek and Japanese
    // together show that one document may mix scripts.
    test::writeFile(dir / "l.html",
                    "<html><head><meta charset=\"utf-8\"></head><body><p>Caf\u00e9 \u03ba\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1 "
                    "\u65e5\u672c\u8a9e</p><ul><li>one</li><li>two</li></ul></body></html>");
    // Its own profile folder, so that no user's LibreOffice is touched or waited for.
    const auto r = test::runProcess({"soffice",
                                     {"--headless", "--convert-to", "rtf:Rich Text Format", "--outdir",
                                      dir.path().string(), (dir / "l.html").string()},
                                     {{"HOME", dir.path().string()}},
                                     {}},
                                    std::chrono::seconds(120));
    ASSERT_TRUE(r.succeeded()) << r.err;
    // soffice names its result after the input, so l.html becomes l.rtf in the output folder.
    EXPECT_EQ(readBack(dir / "l.rtf"), "Caf\u00e9 \u03ba\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1 \u65e5\u672c\u8a9e|"
                                       "\u2022\tone|\u2022\ttwo");
}

// LibreOffice writes a text frame as a shape with its text (\shptxt) and a
// footnote's mark as \chftn.
TEST(RtfFromRealWriters, LibreOfficeFrameAndFootnote) {
    if (!test::onPath("soffice")) GTEST_SKIP() << "LibreOffice not installed";
    test::TempDir dir;
    // A flat OpenDocument file is a single XML text, so the frame and the footnote can be written
    // here without building a zip archive.
    test::writeFile(
        dir / "f.fodt",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
        "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" office:version=\"1.2\" "
        "office:mimetype=\"application/vnd.oasis.opendocument.text\"><office:body><office:text>"
        "<text:p>Before the frame.<draw:frame draw:name=\"F1\" text:anchor-type=\"paragraph\" svg:width=\"5cm\" "
        "svg:height=\"2cm\"><draw:text-box><text:p>Inside the frame.</text:p></draw:text-box></draw:frame></text:p>"
        "<text:p>After<text:note text:id=\"n1\" text:note-class=\"footnote\"><text:note-citation>1</text:note-citation>"
        "<text:note-body><text:p>The note.</text:p></text:note-body></text:note> it.</text:p>"
        "</office:text></office:body></office:document>\n");
    const auto r = test::runProcess({"soffice",
                                     {"--headless", "--convert-to", "rtf:Rich Text Format", "--outdir",
                                      dir.path().string(), (dir / "f.fodt").string()},
                                     {{"HOME", dir.path().string()}},
                                     {}},
                                    std::chrono::seconds(120));
    ASSERT_TRUE(r.succeeded()) << r.err;
    // Parts are searched for, not the whole text compared, because where the frame's text lands
    // among the paragraphs is left open.
    const std::string text = readBack(dir / "f.rtf");
    EXPECT_NE(text.find("Inside the frame."), std::string::npos) << text;
    // The two body paragraphs must stay next to each other, so the frame's text may not fall
    // between them.
    EXPECT_NE(text.find("Before the frame.|After1 it."), std::string::npos) << text;
    // The note's body has to be dropped although its mark is kept.
    EXPECT_EQ(text.find("The note."), std::string::npos) << text;
}

}  // namespace
}  // namespace mendrix
