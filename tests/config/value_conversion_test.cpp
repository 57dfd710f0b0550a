/*
 * Checks the strict conversion of a whole text to a 32-bit integer: TryStrToInt reports failure as
 * an empty optional, StrToInt by throwing ConversionError.
 */
#include "config/value_conversion.h"

#include <gtest/gtest.h>

#include "platform/error.h"

namespace mendrix::test {
namespace {

TEST(ValueConversion, ReadsWholeNumbers) {
    struct Case {
        const char* text;
        std::optional<int32_t> expected;
    };
    // Leading blanks are allowed, trailing ones are not. Hexadecimal is read as 32 bits and then
    // negated: $FFFFFFFF is -1, so -$FFFFFFFF gives 1, and -$80000000 wraps back to INT32_MIN.
    const Case cases[] = {
        {"0", 0},
        {"  42", 42},
        {"-5", -5},
        {"$ff", 255},
        {"-$10", -16},
        {"$80000000", INT32_MIN},
        {"-$80000000", INT32_MIN},
        {"-$FFFFFFFF", 1},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$100000000", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"0x10", std::nullopt},
        {"42 ", std::nullopt},
        {"4 2", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"$g", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(TryStrToInt(c.text), c.expected) << c.text;
    EXPECT_THROW(StrToInt("ABC"), ConversionError);
}

}  // namespace
}  // namespace mendrix::test
