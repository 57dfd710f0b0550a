/*
 * Turns raw file bytes into UTF-8 and offers small helpers for UTF-8 strings. DecodeDiscText tests
 * the leading bytes for a BOM first and the whole content second, and the first test that matches
 * picks the decoder. The functions share no state.
 */
#include "config/text_encoding.h"

#include <cstdint>

#include "config/utf8.h"
#include "platform/text_converter.h"

namespace mendrix {

namespace {

// A file that announces UTF-8 with its BOM but breaks it somewhere keeps
// its good characters; each broken byte becomes U+FFFD.
std::string repairUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) AppendUtf8(out, NextUtf8(bytes, i));
    return out;
}

// Unpaired surrogates come out as U+FFFD.
std::string fromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](size_t k) -> char32_t {
        const auto a = static_cast<uint8_t>(bytes[k]), b = static_cast<uint8_t>(bytes[k + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    // A trailing odd byte is dropped: of 5 bytes the loop reads the units at 0 and 2, then stops.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t next = unit(i + 2);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                // Each surrogate carries 10 bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                c = 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
                i += 2;
            }
        }
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace

std::string DecodeDiscText(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return repairUtf8(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE")) return fromUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return fromUtf16(bytes.substr(2), true);
    // Must come before the code page, which would turn each multi-byte character into several.
    if (IsValidUtf8(bytes)) return std::string(bytes);
    return CodePageToUtf8(1252, bytes);
}

std::string CutCharacters(const std::string& utf8, size_t n) {
    size_t characters = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<uint8_t>(utf8[i]) & 0xC0) == 0x80) continue;  // continuation byte
        // Cutting only at a lead byte never splits a character: for "aéb" and n = 2 the cut falls
        // at byte 3.
        if (characters == n) return utf8.substr(0, i);
        ++characters;
    }
    return utf8;
}

std::string AsciiUpper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

std::string AsciiLower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

}  // namespace mendrix
