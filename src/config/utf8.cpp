/*
 * Decodes, checks and writes UTF-8 one code point at a time. IsValidUtf8 and NextUtf8 both rest on
 * DecodeSequence and differ in what they do with its 0: the first gives up, the second substitutes
 * a character and goes on.
 */
#include "config/utf8.h"

namespace mendrix {

namespace {

// Decodes the UTF-8 sequence starting at `i` into `c`; returns its length,
// or 0 when no valid sequence starts there.
size_t DecodeSequence(std::string_view s, size_t i, char32_t& c) {
    const auto byte = [&](size_t k) { return uint8_t(s[k]); };
    const uint8_t lead = byte(i);
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    size_t length = 0;
    if ((lead & 0xE0) == 0xC0) length = 2;
    else if ((lead & 0xF0) == 0xE0) length = 3;
    else if ((lead & 0xF8) == 0xF0) length = 4;
    else return 0;
    // Callers keep i below s.size(), so the subtraction cannot wrap; a sequence cut off by the end
    // counts as invalid.
    if (s.size() - i < length) return 0;
    // Keeps the payload bits of the lead byte: length 2 gives the mask 0x1F, length 3 gives 0x0F.
    c = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // The smallest value each length may carry: longer forms are overlong.
    constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // For example C0 80 decodes to 0, below the 0x80 that two bytes must reach, and is refused.
    if (c < kMinimum[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        // U+00E9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

bool IsValidUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        char32_t c;
        const size_t length = DecodeSequence(bytes, i, c);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

char32_t NextUtf8(std::string_view bytes, size_t& pos) {
    char32_t c;
    const size_t length = DecodeSequence(bytes, pos, c);
    // Moving on even after a failure keeps callers' loops from running forever.
    pos += length == 0 ? 1 : length;
    return length == 0 ? 0xFFFD : c;
}

}  // namespace mendrix
