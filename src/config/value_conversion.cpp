/*
 * Parses text into a 32-bit integer by hand, in the order blanks, sign, "$", digits. StrToInt only
 * adds the exception to TryStrToInt.
 */
#include "config/value_conversion.h"

#include "platform/error.h"

namespace mendrix {

std::optional<int32_t> TryStrToInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    // The sign stands before the "$": "-$10" gives -16.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    // Catches texts without digits, such as "", "-" and "$".
    if (i >= text.size()) return std::nullopt;
    uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        value = value * base + digit;
        // Checked after each digit, so value stays below 2^32 and the next multiplication cannot
        // overflow 64 bits.
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    // Hexadecimal texts may spell the whole 32-bit pattern ($FFFFFFFF is -1).
    if (base == 16) {
        // Negated as unsigned: -$80000000 wraps to itself instead of overflowing.
        const auto bits = static_cast<uint32_t>(value);
        return static_cast<int32_t>(negative ? 0u - bits : bits);
    }
    // The negative side reaches one further: -2147483648 passes, 2147483648 does not.
    if (negative ? value > 0x80000000ull : value > 0x7FFFFFFFull) return std::nullopt;
    // Widened before negating, because 2147483648 does not fit an int32_t.
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(value)) : static_cast<int32_t>(value);
}

int32_t StrToInt(const std::string& text) {
    if (auto v = TryStrToInt(text)) return *v;
    throw ConversionError(text);
}

}  // namespace mendrix
