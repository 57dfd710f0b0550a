/*
 * Reads RTF in one forward pass into paragraphs made of formatted runs. Braces save and restore
 * the formatting state, control words change that state or yield characters, and plain bytes
 * collect in a buffer until markup forces their conversion from a code page. Every decoded
 * character then goes through surrogate pairing to the destination of the current group: font
 * table, colour table, list bullet or paragraph text. Since characters take the state in force
 * when they are delivered, buffered bytes must be flushed before that state changes. Fonts and
 * colours are looked up by number when a run starts, so the tables must come before the text that
 * uses them.
 */
#include "menu/rtf_reader.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/utf8.h"
#include "menu/symbol_fonts.h"
#include "platform/text_converter.h"

namespace mendrix {

namespace {

// Groups deeper than this keep their text but not their formatting, so the
// state stack stays small whatever the input.
constexpr size_t kMaxDepth = 256;
// Word's own limits: a 22-inch page, 1638-point type.
constexpr int32_t kMaxTwips = 31680;
// Twice 1638, because \fs counts half-points.
constexpr int32_t kMaxHalfPoints = 3276;
// Fallback characters after \u; writers use 1 or 2.
constexpr int32_t kMaxFallback = 16;

// Compared as a whole in appendText to see whether the formatting has changed since the last run
// was started.
struct CharFormat {
    int32_t font = -1;  // -1: the document's default font
    int32_t halfPoints = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int32_t colour = 0;  // colour table index; 0 is "auto"
    int32_t highlight = 0;
    bool operator==(const CharFormat&) const = default;
};

struct ParaFormat {
    RichAlign align = RichAlign::Left;
    int32_t left = 0;
    int32_t right = 0;
    int32_t first = 0;
    int32_t before = 0;
    int32_t after = 0;
};

enum class Destination { Text, FontTable, ColourTable, ListBullet };

struct GroupState {
    CharFormat chr;
    ParaFormat para;
    Destination destination = Destination::Text;
    int32_t fallback = 1;  // \uc
};

struct Font {
    std::string name;
    int codePage = 0;  // 0: the document's
    int charset = -1;
    bool named = false;  // its name ended with ';'
};

constexpr int kWestern = 1252;

enum class Word {
    Unknown,
    Skip,  // a destination whose content is not shown
    FontTable, ColourTable,
    Ansi, AnsiCodePage, DefaultFont,
    Font, FontCharset, CodePage, Red, Green, Blue,
    Plain, Bold, Italic, Underline, UnderlineNone, Strike, FontSize,
    Colour, Highlight,
    Pard, Par, Line, Tab, AlignLeft, AlignCentre, AlignRight, AlignJustify,
    LeftIndent, RightIndent, FirstIndent, SpaceBefore, SpaceAfter,
    Unicode, UnicodeFallback, Binary,
    // Shape, ShapeText and UnicodeVersion have no case in format() or text(). Being known words is
    // what matters: an unknown word after \* would make word() skip the group and lose its text.
    Mac, Pc, Pca, FootnoteMark, Shape, ShapeText, UnicodeAlternatives, UnicodeVersion,
    ListDefinition, ListBulletLevel, ListFont, ListBulletText, ListText,
    EmDash, EnDash, EmSpace, EnSpace, Bullet, LeftQuote, RightQuote,
    LeftDoubleQuote, RightDoubleQuote,
};

// Built once, on the first call. The keys are views of string literals, which last as long as the
// program, so a lookup needs no string copy.
const std::unordered_map<std::string_view, Word>& Words() {
    static const std::unordered_map<std::string_view, Word> words = [] {
        std::unordered_map<std::string_view, Word> w = {
            {"fonttbl", Word::FontTable}, {"colortbl", Word::ColourTable},
            {"ansi", Word::Ansi}, {"ansicpg", Word::AnsiCodePage}, {"deff", Word::DefaultFont},
            {"f", Word::Font}, {"fcharset", Word::FontCharset}, {"cpg", Word::CodePage},
            {"red", Word::Red}, {"green", Word::Green}, {"blue", Word::Blue},
            {"plain", Word::Plain}, {"b", Word::Bold}, {"i", Word::Italic},
            {"ulnone", Word::UnderlineNone}, {"strike", Word::Strike}, {"striked", Word::Strike},
            {"fs", Word::FontSize}, {"cf", Word::Colour},
            {"highlight", Word::Highlight}, {"cb", Word::Highlight}, {"chcbpat", Word::Highlight},
            {"pard", Word::Pard}, {"par", Word::Par}, {"sect", Word::Par}, {"page", Word::Par},
            {"row", Word::Par}, {"line", Word::Line}, {"tab", Word::Tab}, {"cell", Word::Tab},
            {"nestcell", Word::Tab},
            {"ql", Word::AlignLeft}, {"qc", Word::AlignCentre}, {"qr", Word::AlignRight},
            {"qj", Word::AlignJustify},
            {"li", Word::LeftIndent}, {"lin", Word::LeftIndent},
            {"ri", Word::RightIndent}, {"rin", Word::RightIndent},
            {"fi", Word::FirstIndent}, {"sb", Word::SpaceBefore}, {"sa", Word::SpaceAfter},
            {"u", Word::Unicode}, {"uc", Word::UnicodeFallback}, {"bin", Word::Binary},
            {"mac", Word::Mac}, {"pc", Word::Pc}, {"pca", Word::Pca}, {"chftn", Word::FootnoteMark},
            // Shapes, drawing objects and objects: their text and results show.
            {"shp", Word::Shape}, {"shpinst", Word::Shape}, {"do", Word::Shape}, {"object", Word::Shape},
            {"shptxt", Word::ShapeText}, {"dptxbxtext", Word::ShapeText},
            {"upr", Word::UnicodeAlternatives}, {"ud", Word::UnicodeVersion},
            {"pn", Word::ListDefinition}, {"pnlvlblt", Word::ListBulletLevel}, {"pnf", Word::ListFont},
            {"pntxtb", Word::ListBulletText}, {"pntext", Word::ListText}, {"listtext", Word::ListText},
            {"emdash", Word::EmDash}, {"endash", Word::EnDash}, {"emspace", Word::EmSpace},
            {"enspace", Word::EnSpace}, {"bullet", Word::Bullet},
            {"lquote", Word::LeftQuote}, {"rquote", Word::RightQuote},
            {"ldblquote", Word::LeftDoubleQuote}, {"rdblquote", Word::RightDoubleQuote},
        };
        for (const std::string_view u :
             {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth",
              "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw",
              "ulwave"})
            w.emplace(u, Word::Underline);
        // Groups led by these words are dropped whether or not \* precedes them, since word()
        // tests for Skip by itself.
        for (const std::string_view d :
             {"stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer", "footerl",
              "footerr", "footerf", "pict", "objdata", "themedata", "colorschememapping",
              "latentstyles", "datastore", "listtable", "listoverridetable", "rsidtbl",
              "generator", "fldinst", "footnote", "annotation", "atnid", "atnauthor", "filetbl",
              "revtbl", "pgdsctbl", "template", "docvar", "userprops", "xmlnstbl", "xe", "tc",
              "txe", "sp", "shprslt", "nonshppict", "pntxta", "nonesttables", "ftnsep", "ftnsepc",
              "ftncn", "aftnsep", "aftnsepc", "aftncn", "background", "mmathPr", "bkmkstart",
              "bkmkend"})
            w.emplace(d, Word::Skip);
        return w;
    }();
    return words;
}

// The Windows code page of a font charset; 0 for the document's own.
int CharsetCodePage(int32_t charset) {
    // A charset without a case gives 0, which codePage() takes as "use the document's". For
    // example \fcharset204 gives 1251, so \'hh bytes in that font are read as Cyrillic.
    switch (charset) {
        case 0: return 1252;
        case 77: return 10000;
        case 128: return 932;
        case 129: return 949;
        case 130: return 1361;
        case 134: return 936;
        case 136: return 950;
        case 161: return 1253;
        case 162: return 1254;
        case 163: return 1258;
        case 177: return 1255;
        case 178: return 1256;
        case 186: return 1257;
        case 204: return 1251;
        case 222: return 874;
        case 238: return 1250;
        case 254: return 437;
        default: return 0;
    }
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Holds a view, so the input must outlive the reader. Good for one read() call, which moves the
// finished document out.
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in), rawUtf8_(IsValidUtf8(in)) {}

    // Ends at the end of input, at the close of the outermost group or at the character limit,
    // whichever comes first.
    RichDocument read() {
        while (pos_ < in_.size() && !done_ && characters_ < kMaxDocumentCharacters) {
            // Pictures and objects are most of a big file: step over their data in one go.
            if (skipping()) skipToMarkup();
            if (pos_ >= in_.size()) break;
            const char c = in_[pos_++];
            // Bare line ends are not text in RTF. They are passed over before the \* flag is
            // taken, so a line break between \* and its word does not lose the flag.
            if (c == '\r' || c == '\n') continue;
            // Taken and cleared in one step: \* applies to the next token and no further.
            const bool ignorable = std::exchange(ignorableNext_, false);
            switch (c) {
                case '{': flushBytes(); openGroup(); break;
                case '}': flushBytes(); closeGroup(); break;
                case '\\': control(ignorable); break;
                default: byte(uint8_t(c)); break;
            }
        }
        flushBytes();
        // Input that breaks off, or reaches the limit, keeps its last paragraph. When done_ is
        // set, closeGroup() has already finished it.
        if (!done_) finishParagraph();
        return std::move(doc_);
    }

private:
    bool skipping() const { return skipFrom_ != 0; }
    bool formattable() const { return depth_ <= kMaxDepth; }

    // Stops at braces and backslashes even inside skipped data, because the depth must still be
    // counted and \bin data still stepped over.
    void skipToMarkup() {
        const size_t next = in_.find_first_of("{}\\", pos_);
        const size_t to = next == std::string_view::npos ? in_.size() : next;
        if (to != pos_) ignorableNext_ = false;
        pos_ = to;
    }

    void openGroup() {
        pendingFallback_ = 0;
        ++depth_;
        // The state is pushed for depths 1 to 256. Deeper groups are still counted in depth_, so
        // that each '}' is matched to its own '{'.
        if (formattable()) stack_.push_back(state_);
        // Of {\upr{ANSI text}{\*\ud{Unicode text}}} only the Unicode version is read.
        if (uprDepth_ != 0 && depth_ == uprDepth_ + 1 && !startsUnicodeVersion()) skipGroup();
    }

    // Looks ahead from just after the '{' without consuming anything. The letter test keeps a
    // longer word that merely begins with "ud" from matching.
    bool startsUnicodeVersion() const {
        const std::string_view ud = "\\*\\ud";
        return in_.substr(pos_, ud.size()) == ud &&
               (pos_ + ud.size() == in_.size() || !IsLetter(in_[pos_ + ud.size()]));
    }

    void closeGroup() {
        pendingFallback_ = 0;
        if (depth_ == 1) {
            // Must come before the state is restored below, or the last paragraph would lose the
            // alignment and indents set in the outermost group.
            finishParagraph();
            done_ = true;
        }
        // Tested before depth_ goes down, to mirror openGroup(): depth 256 pops what it pushed,
        // and depth 257, which pushed nothing, pops nothing.
        if (formattable() && !stack_.empty()) {
            state_ = stack_.back();
            stack_.pop_back();
        }
        // Cannot pass below zero: ReadRtf() starts the reader on a '{', and read() stops once the
        // outermost group closes.
        --depth_;
        // A mark deeper than the new depth belongs to the group just closed. With skipFrom_ 3,
        // closing from 3 to 2 ends the skipping, while closing from 4 to 3 leaves it on.
        if (skipFrom_ > depth_) skipFrom_ = 0;
        if (uprDepth_ > depth_) uprDepth_ = 0;
        if (listDefinitionDepth_ > depth_) {
            listDefinitionDepth_ = 0;
            // The bullet is kept outside GroupState so that it survives the end of its \pn group
            // and serves the paragraphs that follow. A bullet level without text of its own gets
            // U+2022.
            if (definesBullet_) listBullet_ = definedBullet_.empty() ? std::string("\u2022") : definedBullet_;
        }
    }

    void skipGroup() {
        // The outermost skipped group is the one remembered, so a nested one cannot end the
        // skipping early.
        if (!skipping()) skipFrom_ = depth_;
    }

    bool takeFallback() {
        if (pendingFallback_ == 0) return false;
        --pendingFallback_;
        return true;
    }

    void byte(uint8_t b) {
        if (skipping() || takeFallback()) return;
        // In input that is valid UTF-8 throughout, a high byte starts a UTF-8 sequence rather than
        // a code page character. Earlier bytes are flushed first to keep the order, and pos_ steps
        // back so that NextUtf8 sees the lead byte: C3 A9 becomes U+00E9.
        if (b >= 0x80 && rawUtf8_) {
            flushBytes();
            --pos_;
            character(NextUtf8(in_, pos_));
            return;
        }
        if (b >= 0x20 || b == '\t') textByte(b);
    }

    // Bytes of text wait until the next markup so that the converter sees a
    // double-byte character's lead and trail bytes together, however each
    // was written (\'hh, a plain letter, \\, \{ or \}).
    void textByte(uint8_t b) {
        // Symbol fonts are mapped byte by byte and never reach the code page converter, so
        // anything buffered has to go out first.
        const SymbolFont symbol = symbolFont();
        if (symbol != SymbolFont::None && b >= 0x20) {
            flushBytes();
            character(SymbolFontChar(symbol, b));
            return;
        }
        const int page = codePage();
        // All bytes in pending_ share one code page, because flushBytes() converts them in a
        // single call.
        if (!pending_.empty() && page != pendingPage_) flushBytes();
        pendingPage_ = page;
        pending_ += char(b);
    }

    // Called before braces and control words are acted on. In "one\b two" the word "one" must be
    // delivered while bold is still off.
    void flushBytes() {
        if (pending_.empty()) return;
        const std::string bytes = std::exchange(pending_, std::string());
        // Plain ASCII needs no converter. Double-byte characters begin with a high byte, so none
        // can be present here.
        if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uint8_t(c) < 0x80; })) {
            for (const char c : bytes) character(uint8_t(c));
            return;
        }
        const std::string text = CodePageToUtf8(pendingPage_, bytes);
        for (size_t i = 0; i < text.size();) character(NextUtf8(text, i));
    }

    // In the font table, the entry being read; elsewhere the current font.
    const Font* currentFont() const {
        int32_t id = state_.chr.font >= 0 ? state_.chr.font : defaultFont_;
        if (state_.destination == Destination::FontTable) {
            if (!fontEntry_) return nullptr;
            id = *fontEntry_;
        }
        const auto font = fonts_.find(id);
        return font == fonts_.end() ? nullptr : &font->second;
    }

    int codePage() const {
        const Font* font = currentFont();
        return font && font->codePage != 0 ? font->codePage : documentCodePage_;
    }

    // Font names are ordinary text, even the name of a symbol font, so nothing is mapped while the
    // font table is read.
    SymbolFont symbolFont() const {
        if (state_.destination == Destination::FontTable) return SymbolFont::None;
        const Font* font = currentFont();
        return font ? SymbolFontOf(font->name, font->charset) : SymbolFont::None;
    }

    void control(bool ignorable) {
        if (pos_ >= in_.size()) return;
        if (!IsLetter(in_[pos_])) {
            const char c = in_[pos_];
            // These four escapes stand for text bytes, and one may be the trail byte of a
            // character already begun, so the buffer is left waiting.
            if (c != '\'' && c != '\\' && c != '{' && c != '}') flushBytes();
            symbol(in_[pos_++]);
            return;
        }
        flushBytes();
        const size_t start = pos_;
        while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
        const std::string_view name = in_.substr(start, pos_ - start);
        bool hasParam = false;
        int64_t param = 0;
        bool negative = false;
        // A minus sign belongs to the word when a digit follows it; otherwise it stays in the
        // input as text.
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && IsDigit(in_[pos_])) {
            hasParam = true;
            // Saturates well inside int64 so that no digit string overflows.
            param = std::min<int64_t>(param * 10 + (in_[pos_] - '0'), INT32_MAX + int64_t(1));
            ++pos_;
        }
        // One space ends a control word and is swallowed with it. A second space is text.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        // The saturated magnitude is 2147483648, which negated is exactly INT32_MIN and otherwise
        // is cut to INT32_MAX. A huge \fs therefore arrives as 2147483647 and format() brings it
        // down to 3276.
        const int32_t value = int32_t(std::clamp<int64_t>(negative ? -param : param, INT32_MIN,
                                                          INT32_MAX));
        word(name, hasParam, value, ignorable);
    }

    void symbol(char c) {
        if (c == '\'') {
            int value = 0;
            int digits = 0;
            // The digits are consumed even when the result is dropped, so they cannot turn up as
            // text. For \'e9 the value is 14 * 16 + 9 = 233; with fewer than two digits nothing is
            // written.
            while (digits < 2 && pos_ < in_.size() && HexValue(in_[pos_]) >= 0) {
                value = value * 16 + HexValue(in_[pos_++]);
                ++digits;
            }
            if (skipping() || takeFallback() || digits < 2) return;
            textByte(uint8_t(value));
            return;
        }
        if (c == '*') {
            ignorableNext_ = true;
            return;
        }
        if (skipping() || takeFallback()) return;
        switch (c) {
            case '~': character(0x00A0); break;
            case '_': character(0x2011); break;
            case '-': character(0x00AD); break;
            case '{': case '}': case '\\': textByte(uint8_t(c)); break;
            // A backslash before a line end means \par. Of a CR LF pair the CR makes the
            // paragraph, and read() passes over the LF.
            case '\r': case '\n': paragraph(); break;
            default: break;
        }
    }

    // The order of the tests matters. \bin comes first because its raw bytes must be stepped over
    // even in a skipped group, then skipping, then the start of a skipped group, then fallback
    // counting. An unknown word without \* does nothing, and the text of its group is kept.
    void word(std::string_view name, bool hasParam, int32_t param, bool ignorable) {
        const auto found = Words().find(name);
        const Word w = found == Words().end() ? Word::Unknown : found->second;
        if (w == Word::Binary) {
            // Raw bytes follow, braces among them: step over them unread.
            if (param > 0) pos_ += std::min<size_t>(size_t(param), in_.size() - pos_);
            return;
        }
        if (skipping()) return;
        if (w == Word::Skip || (w == Word::Unknown && ignorable)) {
            skipGroup();
            return;
        }
        if (takeFallback()) return;
        if (!formattable()) {
            // No state to return to at this depth: tables are dropped, text kept.
            if (w == Word::FontTable || w == Word::ColourTable) skipGroup();
            else text(w, hasParam, param);
            return;
        }
        if (state_.destination == Destination::FontTable) {
            fontTable(w, param);
        } else if (state_.destination == Destination::ColourTable) {
            colourTable(w, param);
        } else if (!format(w, hasParam, param)) {
            text(w, hasParam, param);
        }
    }

    // Document and character formatting; false when the word is not one.
    bool format(Word w, bool hasParam, int32_t param) {
        // \b and \b1 switch on, \b0 switches off.
        const bool on = !hasParam || param != 0;
        CharFormat& chr = state_.chr;
        ParaFormat& para = state_.para;
        // Indents may be negative, down to minus the limit, whereas the space before and after a
        // paragraph is held at zero or more.
        const auto twips = [&] { return std::clamp(param, -kMaxTwips, kMaxTwips); };
        switch (w) {
            case Word::FontTable: state_.destination = Destination::FontTable; break;
            case Word::ColourTable: state_.destination = Destination::ColourTable; break;
            case Word::Ansi: documentCodePage_ = kWestern; break;
            case Word::Mac: documentCodePage_ = 10000; break;
            case Word::Pc: documentCodePage_ = 437; break;
            case Word::Pca: documentCodePage_ = 850; break;
            case Word::UnicodeAlternatives: uprDepth_ = depth_; break;
            case Word::ListDefinition:
                listDefinitionDepth_ = depth_;
                definesBullet_ = false;
                definedBullet_.clear();
                break;
            case Word::ListBulletLevel: definesBullet_ = listDefinitionDepth_ != 0; break;
            // Set as the current font so that the bullet's bytes are decoded with it; the end of
            // the group restores the old one.
            case Word::ListFont: if (hasParam) chr.font = param; break;
            case Word::ListBulletText: state_.destination = Destination::ListBullet; break;
            case Word::ListText: listTextGiven_ = true; break;
            case Word::AnsiCodePage: if (hasParam) documentCodePage_ = param; break;
            case Word::DefaultFont: if (hasParam) defaultFont_ = param; break;
            case Word::Font: if (hasParam) chr.font = param; break;
            case Word::Plain: chr = CharFormat{}; break;
            case Word::Bold: chr.bold = on; break;
            case Word::Italic: chr.italic = on; break;
            case Word::Underline: chr.underline = on; break;
            case Word::UnderlineNone: chr.underline = false; break;
            case Word::Strike: chr.strike = on; break;
            // Without a number the size is 24 half-points, that is 12 points. An explicit 0 leaves
            // the size to the panel.
            case Word::FontSize: chr.halfPoints = hasParam ? std::clamp(param, 0, kMaxHalfPoints) : 24; break;
            case Word::Colour: chr.colour = param; break;
            case Word::Highlight: chr.highlight = param; break;
            case Word::Pard:
                para = ParaFormat{};
                // \pard ends the list as well, so later paragraphs get no bullet until another \pn
                // group defines one.
                listBullet_.reset();
                break;
            case Word::AlignLeft: para.align = RichAlign::Left; break;
            case Word::AlignCentre: para.align = RichAlign::Centre; break;
            case Word::AlignRight: para.align = RichAlign::Right; break;
            case Word::AlignJustify: para.align = RichAlign::Justify; break;
            case Word::LeftIndent: para.left = twips(); break;
            case Word::RightIndent: para.right = twips(); break;
            case Word::FirstIndent: para.first = twips(); break;
            case Word::SpaceBefore: para.before = std::clamp(param, 0, kMaxTwips); break;
            case Word::SpaceAfter: para.after = std::clamp(param, 0, kMaxTwips); break;
            case Word::UnicodeFallback: state_.fallback = std::clamp(param, 0, kMaxFallback); break;
            // Tells word() to try text() with it.
            default: return false;
        }
        return true;
    }

    void text(Word w, bool hasParam, int32_t param) {
        switch (w) {
            case Word::Par: paragraph(); break;
            case Word::Line: character(U'\n'); break;
            case Word::Tab: character(U'\t'); break;
            case Word::Unicode: {
                if (!hasParam) break;
                // Values above 32767 are written negative.
                const int64_t value = param < 0 ? int64_t(param) + 65536 : param;
                // A value still out of range becomes the replacement character: -70000 + 65536 is
                // -4464, so U+FFFD is written.
                char32_t c = value < 0 || value > 0x10FFFF ? char32_t(0xFFFD) : char32_t(value);
                // Word writes a symbol font's characters at U+F000 plus the byte.
                const SymbolFont symbol = symbolFont();
                if (symbol != SymbolFont::None && c >= 0xF020 && c <= 0xF0FF) c = SymbolFontChar(symbol, uint8_t(c));
                character(c);
                // Set after the character is sent, with the count of the current group; 0 means
                // that no fallback follows.
                pendingFallback_ = state_.fallback;
                break;
            }
            case Word::FootnoteMark:
                // Numbers run through the whole document, and each digit is sent as a character of
                // its own.
                for (const char digit : std::to_string(++footnotes_)) character(uint8_t(digit));
                break;
            case Word::EmDash: character(0x2014); break;
            case Word::EnDash: character(0x2013); break;
            case Word::EmSpace: character(0x2003); break;
            case Word::EnSpace: character(0x2002); break;
            case Word::Bullet: character(0x2022); break;
            case Word::LeftQuote: character(0x2018); break;
            case Word::RightQuote: character(0x2019); break;
            case Word::LeftDoubleQuote: character(0x201C); break;
            case Word::RightDoubleQuote: character(0x201D); break;
            default: break;
        }
    }

    void fontTable(Word w, int32_t param) {
        // \f starts a fresh entry, replacing any earlier font of that number. Name bytes that
        // follow \fcharset are decoded with the code page just set, since currentFont() returns
        // this entry. Of \fcharset and \cpg, the later one decides the page.
        if (w == Word::Font) {
            fontEntry_ = param;
            fonts_[param] = Font{};
        } else if (fontEntry_ && w == Word::FontCharset) {
            fonts_[*fontEntry_].codePage = CharsetCodePage(param);
            fonts_[*fontEntry_].charset = param;
        } else if (fontEntry_ && w == Word::CodePage) {
            fonts_[*fontEntry_].codePage = param;
        }
    }

    void colourTable(Word w, int32_t param) {
        const uint8_t level = uint8_t(std::clamp(param, 0, 255));
        switch (w) {
            case Word::Red: red_ = level; break;
            case Word::Green: green_ = level; break;
            case Word::Blue: blue_ = level; break;
            default: return;
        }
        // Tells an entry that gave a colour from an empty one; levels of 0, 0, 0 alone could mean
        // either black or none.
        colourGiven_ = true;
    }

    // Pairs UTF-16 surrogates from \u and sends each character on.
    void character(char32_t c) {
        if (highSurrogate_ != 0) {
            const char32_t high = std::exchange(highSurrogate_, 0);
            if (c >= 0xDC00 && c <= 0xDFFF) {
                deliver(0x10000 + ((high - 0xD800) << 10) + (c - 0xDC00));
                return;
            }
            deliver(0xFFFD);
        }
        if (c >= 0xD800 && c <= 0xDBFF) {
            highSurrogate_ = c;
            return;
        }
        deliver(c);
    }

    void deliver(char32_t c) {
        switch (state_.destination) {
            case Destination::FontTable: fontNameCharacter(c); break;
            case Destination::ColourTable: colourTableCharacter(c); break;
            case Destination::Text: appendText(c); break;
            case Destination::ListBullet: AppendUtf8(definedBullet_, c); break;
        }
    }

    void fontNameCharacter(char32_t c) {
        if (!fontEntry_) return;
        Font& font = fonts_[*fontEntry_];
        // Text after the closing ';' is not part of the name. Spaces before the name's first
        // character are dropped too.
        if (font.named) return;
        if (c == ';') {
            font.named = true;
        } else if (c != ' ' || !font.name.empty()) {
            AppendUtf8(font.name, c);
        }
    }

    void colourTableCharacter(char32_t c) {
        // Each ';' completes one entry, so ";\red255;" yields entry 0 without a colour and entry 1
        // as pure red. The levels go back to 0 because an entry may leave some of them out.
        if (c != ';') return;
        colours_.push_back(colourGiven_ ? std::optional<Colour>(rgb(red_, green_, blue_))
                                        : std::nullopt);
        red_ = green_ = blue_ = 0;
        colourGiven_ = false;
    }

    std::optional<Colour> tableColour(int32_t index) const {
        // Index 0, a negative index and one past the table's end all mean no colour, which leaves
        // the choice to the panel.
        if (index <= 0 || size_t(index) >= colours_.size()) return std::nullopt;
        return colours_[size_t(index)];
    }

    RichRun runFormat() const {
        const CharFormat& chr = state_.chr;
        RichRun run;
        const auto font = fonts_.find(chr.font >= 0 ? chr.font : defaultFont_);
        // Symbol and Wingdings text is read as Unicode, which the panel's own fonts show.
        const bool recoded = font != fonts_.end() && (SymbolFontOf(font->second.name, font->second.charset) ==
                                                          SymbolFont::Symbol ||
                                                      SymbolFontOf(font->second.name, font->second.charset) ==
                                                          SymbolFont::Wingdings);
        // With no font named the run falls back to the panel's font. Other symbol fonts than these
        // two keep their name.
        if (font != fonts_.end() && !recoded) run.font = font->second.name;
        // Half-points keep their fraction: \fs25 is 12.5 points.
        run.pointSize = chr.halfPoints / 2.0;
        run.bold = chr.bold;
        run.italic = chr.italic;
        run.underline = chr.underline;
        run.strike = chr.strike;
        run.colour = tableColour(chr.colour);
        run.highlight = tableColour(chr.highlight);
        return run;
    }

    // Compares the resolved values and leaves the text out.
    static bool sameFormat(const RichRun& a, const RichRun& b) {
        return a.font == b.font && a.pointSize == b.pointSize && a.bold == b.bold &&
               a.italic == b.italic && a.underline == b.underline && a.strike == b.strike &&
               a.colour == b.colour && a.highlight == b.highlight;
    }

    void appendText(char32_t c) {
        if (characters_ >= kMaxDocumentCharacters) return;
        ++characters_;
        std::vector<RichRun>& runs = paragraph_.runs;
        // A list paragraph whose writer gave no text of its own for the bullet.
        if (runs.empty() && listBullet_ && !listTextGiven_) {
            // Set before the bullet is appended, because appendText() calls itself here while runs
            // is still empty and would otherwise recurse without end. The bullet and its tab take
            // the formatting of the paragraph's first character.
            listTextGiven_ = true;
            const std::string bullet = *listBullet_;
            for (size_t i = 0; i < bullet.size();) appendText(NextUtf8(bullet, i));
            appendText(U'\t');
        }
        if (runs.empty() || state_.chr != runFormatOf_) {
            RichRun run = runFormat();
            runFormatOf_ = state_.chr;
            // Two different states can resolve to the same look, such as colour 0 and an index
            // past the table, and then the text goes on in the last run.
            if (runs.empty() || !sameFormat(runs.back(), run)) runs.push_back(std::move(run));
        }
        AppendUtf8(runs.back().text, c);
    }

    void paragraph() {
        // A paragraph word inside a list bullet must not close the paragraph around it. In body
        // text an empty paragraph is kept, as a blank line.
        if (state_.destination != Destination::Text) return;
        closeParagraph();
    }

    void finishParagraph() {
        // Unlike paragraph(), drops an empty paragraph, so a \par at the very end adds no blank
        // line.
        if (!paragraph_.runs.empty()) closeParagraph();
    }

    // Paragraph formatting is taken here, at the end: a \qc given after the text but before \par
    // still centres it.
    void closeParagraph() {
        const ParaFormat& p = state_.para;
        paragraph_.align = p.align;
        paragraph_.leftIndent = p.left;
        paragraph_.rightIndent = p.right;
        paragraph_.firstIndent = p.first;
        paragraph_.spaceBefore = p.before;
        paragraph_.spaceAfter = p.after;
        doc_.paragraphs.push_back(std::move(paragraph_));
        paragraph_ = RichParagraph{};
        listTextGiven_ = false;
    }

    std::string_view in_;
    size_t pos_ = 0;
    // Decided once for the whole input: a single invalid byte sends all high bytes through the
    // code pages.
    const bool rawUtf8_;
    bool done_ = false;

    size_t depth_ = 0;
    std::vector<GroupState> stack_;
    GroupState state_;
    size_t skipFrom_ = 0;  // depth of the group being skipped; 0: none
    bool ignorableNext_ = false;
    int32_t pendingFallback_ = 0;
    char32_t highSurrogate_ = 0;

    std::string pending_;  // text bytes not yet converted, all in one code page
    int pendingPage_ = kWestern;
    size_t uprDepth_ = 0;  // depth of the group holding \upr; 0: none
    size_t listDefinitionDepth_ = 0;  // of the \pn group being read; 0: none
    bool definesBullet_ = false;
    std::string definedBullet_;
    std::optional<std::string> listBullet_;  // of the paragraphs since the last \pard
    bool listTextGiven_ = false;  // this paragraph's list text came with it
    int footnotes_ = 0;
    // Counts characters added to paragraphs, bullets included, but not font names or bullet
    // definitions.
    size_t characters_ = 0;

    int documentCodePage_ = kWestern;
    int32_t defaultFont_ = -1;
    std::map<int32_t, Font> fonts_;
    std::optional<int32_t> fontEntry_;
    std::vector<std::optional<Colour>> colours_;
    uint8_t red_ = 0, green_ = 0, blue_ = 0;
    bool colourGiven_ = false;

    RichDocument doc_;
    RichParagraph paragraph_;
    // The state behind the last run. A new paragraph has no runs and starts one without consulting
    // it, so it needs no reset.
    CharFormat runFormatOf_;
};

}  // namespace

// Accepts blanks and line ends before the signature; whatever follows "{\rtf" is not examined.
bool IsRtf(std::string_view bytes) {
    const size_t start = bytes.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && bytes.substr(start, 5) == "{\\rtf";
}

std::optional<RichDocument> ReadRtf(std::string_view bytes) {
    if (!IsRtf(bytes)) return std::nullopt;
    // Cuts the same leading blanks that IsRtf() allows, so the reader begins on the '{' its depth
    // count relies on.
    return Reader(bytes.substr(bytes.find_first_not_of(" \t\r\n"))).read();
}

}  // namespace mendrix
