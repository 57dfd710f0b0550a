/*
 * Feeds small RTF strings to ReadRtf and checks the resulting paragraphs, runs, styles, colours,
 * fonts and indents. Table-driven cases flatten a document to one string with TextOf and cover
 * character decoding, skipped groups and damaged input. The separate tests at the end look at
 * single runs and paragraph formats, where merging of runs and the scope of groups matter. A
 * document is optional: text that is not RTF gives no value, while broken RTF still gives the text
 * read up to the damage.
 */
#include "menu/rtf_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "support/case_name.h"

namespace mendrix::test {
namespace {

// Paragraphs joined by '|'.
std::string TextOf(const RichDocument& doc) {
    // The separator depends on the paragraph's index, not on the text so far, so empty paragraphs
    // stay visible: a, nothing, b gives "a||b".
    std::string text;
    for (size_t p = 0; p < doc.paragraphs.size(); ++p) {
        if (p > 0) text += '|';
        for (const RichRun& run : doc.paragraphs[p].runs) text += run.text;
    }
    return text;
}

// Each run as its text followed by '/' and its styles (b i u s), runs
// joined by '|'.
std::string StyledRuns(const RichParagraph& paragraph) {
    // The letters are added in a fixed order, so a bold italic x reads "x/bi" whichever style was
    // set first. A run without styles gets no slash.
    std::string out;
    for (const RichRun& run : paragraph.runs) {
        if (!out.empty()) out += '|';
        out += run.text;
        std::string styles;
        if (run.bold) styles += 'b';
        if (run.italic) styles += 'i';
        if (run.underline) styles += 'u';
        if (run.strike) styles += 's';
        if (!styles.empty()) out += '/' + styles;
    }
    return out;
}

// Gives the parsed document, or an empty one after a recorded failure, because EXPECT does not
// stop the test. Callers that index paragraphs or runs therefore assert the counts first.
RichDocument Read(const std::string& rtf) {
    const auto doc = ReadRtf(rtf);
    EXPECT_TRUE(doc.has_value()) << rtf;
    return doc.value_or(RichDocument{});
}

// One row of the tables below. The name becomes part of the test's name, so it has to be unique
// within its table and made of letters and digits. The text is what TextOf should give, in UTF-8.
struct TextCase {
    const char* name;
    std::string rtf;
    std::string text;
};

class RtfTextTest : public testing::TestWithParam<TextCase> {};

// The source is printed on failure, as the text alone rarely shows which control word went wrong.
TEST_P(RtfTextTest, ReadsTheText) {
    EXPECT_EQ(TextOf(Read(GetParam().rtf)), GetParam().text) << GetParam().rtf;
}

INSTANTIATE_TEST_SUITE_P(
    Documents, RtfTextTest,
    testing::Values(
        TextCase{"Plain", "{\\rtf1 Hello}", "Hello"},
        TextCase{"LeadingBlanksAndParagraphs", " \r\n\t{\\rtf1\\ansi Hello\\par\r\nWorld\\par\r\n}",
                 "Hello|World"},
        TextCase{"EmptyParagraphKept", "{\\rtf1 a\\par\\par b}", "a||b"},
        TextCase{"LineAndTab", "{\\rtf1 a\\line b\\tab c\td}", "a\nb\tc\td"},
        TextCase{"Escapes", "{\\rtf1 \\{\\}\\\\\\~\\_\\-}", "{}\\\u00A0\u2011\u00AD"},
        TextCase{"NamedCharacters", "{\\rtf1 \\lquote a\\rquote \\emdash\\bullet}",
                 "\u2018a\u2019\u2014\u2022"},
        TextCase{"HexEscapeIn1252", "{\\rtf1\\ansi caf\\'e9 \\'80}", "caf\u00e9 \u20ac"},
        TextCase{"HexEscapeIn1250", "{\\rtf1\\ansi\\ansicpg1250 \\'b9\\'9e}", "\u0105\u017e"},
        TextCase{"HexEscapeIn1251", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}", "\u041f\u0440\u0438"},
        TextCase{"UnknownCodePageAs1252", "{\\rtf1\\ansicpg99999 \\'e9}", "\u00e9"},
        TextCase{"FontCharsetOverridesDocument",
                 "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial CYR;}}"
                 "\\f0\\'e9\\f1\\'e9}",
                 "\u00e9\u0439"},
        TextCase{"RawBytesIn1252", "{\\rtf1 caf\xE9}", "caf\u00e9"},
        TextCase{"RawUtf8", "{\\rtf1 caf\xC3\xA9}", "caf\u00e9"},
        TextCase{"UnicodeSkipsOneFallback", "{\\rtf1\\uc1 \\u8364? euro}", "\u20ac euro"},
        TextCase{"UnicodeSkipsTwoFallbacks", "{\\rtf1\\uc2\\u8364\\'80\\'80x}", "\u20acx"},
        TextCase{"UnicodeNoFallback", "{\\rtf1\\uc0\\u8364 x}", "\u20acx"},
        TextCase{"UnicodeNegative", "{\\rtf1\\u-4064?}", "\uf020"},
        TextCase{"UnicodeSurrogatePair", "{\\rtf1\\u-10179?\\u-8704?}", "\U0001F600"},
        TextCase{"FallbackEndsAtGroup", "{\\rtf1\\uc4{\\u8364}ab}", "\u20acab"},
        TextCase{"IgnorableDestinationSkipped", "{\\rtf1 a{\\*\\unknown hidden {nested}}b}", "ab"},
        TextCase{"FieldShowsItsResult",
                 "{\\rtf1 a{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}b}", "alinkb"},
        TextCase{"PictureSkipped", "{\\rtf1 a{\\pict\\wmetafile8\\picw10 0102ff{\\*\\x}}b}", "ab"},
        TextCase{"BinaryDataWithBracesSkipped", "{\\rtf1 a{\\pict\\bin3 }{}}b}", "ab"},
        TextCase{"HeaderTablesSkipped",
                 "{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}"
                 "{\\header head}{\\*\\generator Riched20}x}",
                 "x"},
        TextCase{"TextAfterDocumentIgnored", "{\\rtf1 a} b", "a"},
        TextCase{"ExtraClosingBraces", "{\\rtf1 a}}}}b", "a"},
        TextCase{"TruncatedGroup", "{\\rtf1 {\\b bold", "bold"},
        TextCase{"TruncatedHexEscape", "{\\rtf1 x\\'4", "x"},
        TextCase{"TruncatedBackslash", "{\\rtf1 x\\", "x"},
        TextCase{"TruncatedUnicode", "{\\rtf1 x\\u", "x"},
        TextCase{"BinaryBeyondTheEnd", "{\\rtf1 x\\bin99999 yy", "x"},
        TextCase{"HugeNumbers", "{\\rtf1\\fs99999999999999999999 big\\li-99999999999999 x}", "bigx"},
        TextCase{"UnicodeOutOfRange", "{\\rtf1 \\u99999999999?x}", "\uFFFDx"},
        TextCase{"OnlyRtfKeyword", "{\\rtf", ""}),
    test::ByName{});

// Code pages, as Word, WordPad and rich-edit controls write them: the
// document's (\ansicpg, \mac), or a font's charset overriding it.
INSTANTIATE_TEST_SUITE_P(
    CodePages, RtfTextTest,
    testing::Values(
        TextCase{"Japanese", "{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0\\'93\\'fa\\'96\\'7b}", "\u3042\u65e5\u672c"},
        // A trail byte in the ASCII range is written as the letter, or escaped.
        TextCase{"JapaneseTrailBytesAsLetters", "{\\rtf1\\ansicpg932 \\'83e\\'83\\\\ x}", "\u30c6\u30bd x"},
        TextCase{"JapaneseFontCharset",
                 "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset128 "
                 "\\'82\\'6c\\'82\\'72 \\'96\\'be\\'92\\'a9;}}\\f1\\'82\\'a0\\f0\\'e9}",
                 "\u3042\u00e9"},
        TextCase{"SimplifiedChinese", "{\\rtf1\\ansicpg936 \\'d6\\'d0\\'ce\\'c4}", "\u4e2d\u6587"},
        TextCase{"TraditionalChinese", "{\\rtf1{\\fonttbl{\\f0\\fcharset136 PMingLiU;}}\\f0\\'a4\\'a4\\'a4\\'e5}",
                 "\u4e2d\u6587"},
        TextCase{"Korean", "{\\rtf1{\\fonttbl{\\f0\\fcharset129 Gulim;}}\\f0\\'c7\\'d1\\'b1\\'db}", "\ud55c\uae00"},
        TextCase{"Greek", "{\\rtf1{\\fonttbl{\\f0\\fcharset161 Arial Greek;}}\\f0\\'c1\\'e8\\'de\\'ed\\'e1}",
                 "\u0391\u03b8\u03ae\u03bd\u03b1"},
        TextCase{"Turkish", "{\\rtf1{\\fonttbl{\\f0\\fcharset162 Arial TUR;}}\\f0 \\'dd\\'f0\\'fe}", "\u0130\u011f\u015f"},
        TextCase{"Hebrew", "{\\rtf1{\\fonttbl{\\f0\\fcharset177 David;}}\\f0\\'f9\\'ec\\'e5\\'ed}",
                 "\u05e9\u05dc\u05d5\u05dd"},
        TextCase{"Arabic", "{\\rtf1{\\fonttbl{\\f0\\fcharset178 Arial;}}\\f0\\'d3\\'e1\\'c7\\'e3}",
                 "\u0633\u0644\u0627\u0645"},
        TextCase{"Baltic", "{\\rtf1{\\fonttbl{\\f0\\fcharset186 Arial Baltic;}}\\f0\\'e0\\'f0}", "\u0105\u0161"},
        TextCase{"Thai", "{\\rtf1{\\fonttbl{\\f0\\fcharset222 Tahoma;}}\\f0\\'c0\\'d2\\'c9\\'d2}",
                 "\u0e20\u0e32\u0e29\u0e32"},
        TextCase{"Vietnamese", "{\\rtf1\\ansicpg1258 Vi\\'ea\\'f2t}", "Vi\u1ec7t"},
        TextCase{"MacRoman", "{\\rtf1\\mac caf\\'8e \\'a5}", "caf\u00e9 \u2022"},
        TextCase{"LeadByteCutOff", "{\\rtf1\\ansicpg932 a\\'82\\par b}", "a\ufffd|b"},
        TextCase{"UnicodeFallbackOfTwoBytes", "{\\rtf1\\ansicpg932\\uc2\\u12354\\'82\\'a0 x}", "\u3042 x"}),
    [](const auto& info) { return std::string(info.param.name); });

// Symbol and Wingdings text, footnote marks, text boxes, Unicode
// alternatives and old-style bullets, as Word and WordPad write them.
INSTANTIATE_TEST_SUITE_P(
    WritersOwnForms, RtfTextTest,
    testing::Values(
        TextCase{"SymbolBullet", "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f3\\fnil\\fcharset2 Symbol;}}{\\f3\\'b7}x}",
                 "\u2022x"},
        TextCase{"SymbolLetters", "{\\rtf1{\\fonttbl{\\f3 Symbol;}}{\\f3 abp\\'a3}}", "\u03b1\u03b2\u03c0\u2264"},
        TextCase{"SymbolPrivateUse", "{\\rtf1{\\fonttbl{\\f3\\fcharset2 Symbol;}}{\\f3\\u-3913?}x}", "\u2022x"},
        TextCase{"PrivateUseOutsideSymbolFont", "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\u-3913?}", "\uf0b7"},
        TextCase{"WingdingsSquare", "{\\rtf1{\\fonttbl{\\f4\\fcharset2 Wingdings;}}{\\f4\\'a7\\'fc}}", "\u25aa\u2714"},
        TextCase{"OtherSymbolFontKeepsPrivateUse", "{\\rtf1{\\fonttbl{\\f5\\fcharset2 Marlett;}}{\\f5 a}}", "\uf061"},
        TextCase{"FootnoteMarks",
                 "{\\rtf1 a note{\\super\\chftn}{\\footnote\\pard{\\super\\chftn} The note.} and another"
                 "{\\super\\chftn}{\\*\\footnote{\\super\\chftn} Two.}.}",
                 "a note1 and another2."},
        TextCase{"TextBox",
                 "{\\rtf1 before\\par{\\shp{\\*\\shpinst\\shpleft0\\shptop0{\\sp{\\sn shapeType}{\\sv 202}}"
                 "{\\shptxt\\pard In the box\\par}}{\\shprslt{\\*\\do\\dobxcolumn{\\dptxbxtext In the box}}}}after}",
                 "before|In the box|after"},
        TextCase{"OldDrawingObjectText", "{\\rtf1 a{\\*\\do\\dptxbx{\\dptxbxtext box}}b}", "aboxb"},
        TextCase{"UnicodeAlternative",
                 "{\\rtf1\\ansicpg1252 {\\upr{\\f0 caf\\'e9 ?}{\\*\\ud{\\f0 caf\\u233\\'e9 \\u1073\\'3f}}}.}",
                 "caf\u00e9 \u0431."},
        TextCase{"BulletOnlyInListDefinition",
                 "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
                 "\\pard{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li360 one\\par two\\par"
                 "\\pard after\\par}",
                 "\u2022\tone|\u2022\ttwo|after"},
        TextCase{"BulletGivenAlsoAsListText",
                 "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}"
                 "{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}one\\par}",
                 "\u2022\tone"},
        TextCase{"NumberedListDefinitionAddsNothing", "{\\rtf1{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}one}", "one"},
        TextCase{"PictureDataBetweenText",
                 "{\\rtf1 a{\\*\\shppict{\\pict\\pngblip 89504e47{\\*\\blipuid 00}0d0a}}{\\nonshppict{\\pict 00}}"
                 "{\\object\\objemb{\\*\\objdata 0105}{\\result b}}c}",
                 "abc"}),
    [](const auto& info) { return std::string(info.param.name); });

// Blanks may come before the opening brace, as an earlier case shows, but no other text may. The
// keyword has to be complete and in lower case. The version number can be missing, though: "{\rtf"
// is read as an empty document.
TEST(RtfReader, NonRtfIsNotRead) {
    for (const std::string text : {"", "   ", "Hello", "{\\rt", "{\\RTF1 x}", "x{\\rtf1 x}", "\\rtf1"})
        EXPECT_FALSE(ReadRtf(text).has_value()) << text;
}

// A style lasts until its word with 0, \plain, or the end of the group that set it. Hence y after
// "{\b\i x}" is unstyled again, and \b1 means the same as \b.
TEST(RtfReader, CharacterStylesToggleAndGroupsRestore) {
    const RichDocument doc = Read(
        "{\\rtf1 a\\b b\\b0 c\\i i\\i0 \\ul u\\ulnone n\\uldb d\\ul0 \\strike s\\strike0 "
        "{\\b\\i x}y\\b1 z\\plain p}");
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    EXPECT_EQ(StyledRuns(doc.paragraphs[0]), "a|b/b|c|i/i|u/u|n|d/u|s/s|x/bi|y|z/b|p");
}

TEST(RtfReader, ColoursComeFromTheTable) {
    // The empty entry before the first semicolon of the table is index 0, so \cf1 is red and \cf2
    // is blue.
    const RichDocument doc = Read(
        "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
        "\\cf1 red\\cf2\\highlight1 blue\\cf0\\highlight0 auto\\cf9 outside\\cb2 back}");
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    const auto& runs = doc.paragraphs[0].runs;
    // Five pieces of text make four runs: "auto" and "outside" both end up without colour or
    // highlight, and neighbours with equal formatting are joined.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "red");
    EXPECT_EQ(runs[0].colour, rgb(255, 0, 0));
    EXPECT_EQ(runs[0].highlight, std::nullopt);
    EXPECT_EQ(runs[1].colour, rgb(0, 0, 255));
    // \highlight looks up the same table as \cf, so index 1 is red here too.
    EXPECT_EQ(runs[1].highlight, rgb(255, 0, 0));
    // Index 0 and an index beyond the table are the panel's own colour.
    EXPECT_EQ(runs[2].text, "autooutside");
    EXPECT_EQ(runs[2].colour, std::nullopt);
    // \cb sets the same highlight field as \highlight does.
    EXPECT_EQ(runs[3].highlight, rgb(0, 0, 255));
}

// The document names font 0 as its default with \deff0, so text before any \f is already in Arial.
// \plain goes back to that font and to no size of its own.
TEST(RtfReader, FontsAndSizes) {
    const RichDocument doc = Read(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\froman\\fprq2{\\*\\panose 02020603050405020304} Times New Roman;}}"
        "plain\\fs20 ten\\f1\\fs31 big\\fs x\\plain none}");
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    const auto& runs = doc.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 5u);
    // The size is 0 as long as no \fs has been seen.
    EXPECT_EQ(runs[0].font, "Arial");
    EXPECT_EQ(runs[0].pointSize, 0);  // the panel's size
    EXPECT_EQ(runs[1].font, "Arial");
    // \fs counts half-points: 20 gives 10 points.
    EXPECT_EQ(runs[1].pointSize, 10);
    // The name is written after a nested \panose group. That group must not leak into the name,
    // nor must the blank that follows it.
    EXPECT_EQ(runs[2].font, "Times New Roman");
    // An odd number of half-points keeps its half: 31 / 2 = 15.5, which floating point holds
    // exactly, so comparing for equality works.
    EXPECT_EQ(runs[2].pointSize, 15.5);
    EXPECT_EQ(runs[3].pointSize, 12);  // \fs alone is the default 24 half-points
    EXPECT_EQ(runs[4].text, "none");
    EXPECT_EQ(runs[4].font, "Arial");
    EXPECT_EQ(runs[4].pointSize, 0);
}

// Formats belong to the state, not to one paragraph: \par starts the next paragraph with the same
// ones, and \pard sets them back.
TEST(RtfReader, ParagraphFormats) {
    const RichDocument doc = Read(
        "{\\rtf1\\pard\\qc\\li720\\ri360\\fi-360\\sb120\\sa240 centred\\par"
        "\\qr right\\par\\qj just\\par\\pard plain\\par{\\ql\\li99999999 wide\\par}after}");
    // The \par inside the last group ends "wide", so "after" is a sixth paragraph even though no
    // \par follows it.
    ASSERT_EQ(doc.paragraphs.size(), 6u);
    const RichParagraph& p = doc.paragraphs[0];
    EXPECT_EQ(p.align, RichAlign::Centre);
    EXPECT_EQ(p.leftIndent, 720);
    EXPECT_EQ(p.rightIndent, 360);
    // A negative first-line indent is kept as it is; together with the left indent of 720 it makes
    // the first line start at 360.
    EXPECT_EQ(p.firstIndent, -360);
    EXPECT_EQ(p.spaceBefore, 120);
    EXPECT_EQ(p.spaceAfter, 240);
    EXPECT_EQ(doc.paragraphs[1].align, RichAlign::Right);
    // \qr replaced the alignment alone; the indent of 720 still holds from the paragraph before.
    EXPECT_EQ(doc.paragraphs[1].leftIndent, 720);
    EXPECT_EQ(doc.paragraphs[2].align, RichAlign::Justify);
    EXPECT_EQ(doc.paragraphs[3].align, RichAlign::Left);
    // The \pard before "plain" has cleared the alignment and the indent.
    EXPECT_EQ(doc.paragraphs[3].leftIndent, 0);
    // The oversized indent is cut to 31680 twips, which is 22 inches at 1440 twips each.
    EXPECT_EQ(doc.paragraphs[4].leftIndent, 31680);
    // The group's indent ended with it.
    EXPECT_EQ(doc.paragraphs[5].runs[0].text, "after");
    EXPECT_EQ(doc.paragraphs[5].leftIndent, 0);
}

// A whole document in one piece: header tables, line breaks in the source, a generator group and a
// bulleted paragraph together, where the tests above take such things one at a time.
TEST(RtfReader, WordPadDocument) {
    const RichDocument doc = Read(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fcharset0 "
        "Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
        "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\lang1036\\f0\\fs20 "
        "Caf\\'e9 \\cf1\\b rouge\\cf0\\b0\\par\r\n"
        "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
        "\\fi-720\\li720 item\\par\r\n}\r\n");
    // The source line breaks between the header groups add no text. The bullet is described twice,
    // in \pntext and in \pn, yet must appear once.
    EXPECT_EQ(TextOf(doc), "Caf\u00e9 rouge|\u2022\titem");
    ASSERT_EQ(doc.paragraphs.size(), 2u);
    const auto& runs = doc.paragraphs[0].runs;
    // \cf0 and \b0 come after the last word, so they change the state without leaving an empty
    // third run.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].text, "rouge");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[1].colour, rgb(255, 0, 0));
    EXPECT_EQ(runs[1].font, "Arial");
    EXPECT_EQ(runs[1].pointSize, 10);
    EXPECT_EQ(doc.paragraphs[1].leftIndent, 720);
    // The \pn group stands between the bullet and the indents, and must not keep them from
    // reaching the paragraph.
    EXPECT_EQ(doc.paragraphs[1].firstIndent, -720);
}

// Nesting beyond a limit still has to be tracked, or the closing braces would no longer match and
// " after" would be lost or end up in the wrong group.
TEST(RtfReader, DeepNestingKeepsTextAndDropsDeepFormatting) {
    // A hundred thousand levels, far more than a real document has, to show that the reader copes
    // with the depth and finds its way back out.
    const std::string deep(100000, '{');
    const std::string up(100000, '}');
    EXPECT_EQ(TextOf(Read("{\\rtf1 " + deep + "\\b deep" + up + " after}")), "deep after");

    // With 300 levels inside the bold group, \i comes too deep to be stored and is dropped, while
    // a \* group at that depth is still skipped.
    const RichDocument doc = Read("{\\rtf1 {\\b " + std::string(300, '{') + "x\\i y{\\*\\z hidden}" +
                                  std::string(300, '}') + "z} w}");
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    // Had the deep \i taken effect, y would be a run of its own as "y/bi". Instead x, y and z join
    // in the outer bold, and w shows that the bold ended with its own group.
    EXPECT_EQ(StyledRuns(doc.paragraphs[0]), "xyz/b| w");
}

}  // namespace
}  // namespace mendrix::test
