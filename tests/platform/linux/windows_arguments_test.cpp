/*
 * Runs a table of command lines through SplitWindowsArguments and compares the resulting lists,
 * covering blanks, quotes, backslashes and shell characters that must stay literal.
 */
#include "platform/linux/windows_arguments.h"

#include <gtest/gtest.h>

namespace mendrix::test {

using namespace linux_platform;
namespace {

using Args = std::vector<std::string>;

struct SplitCase {
    std::string input;
    Args expected;
};

TEST(SplitWindowsArguments, FollowsTheWindowsCommandLineRules) {
    // Backslashes count in pairs only before a quote: a\\"b c" gives one backslash and opens
    // quoting, hence a\b c, while a\\\"b gives one backslash and a literal quote. Elsewhere, as in
    // a\\b, they stay as written.
    const SplitCase cases[] = {
        {"", {}},
        {" \t ", {}},
        {"a b\tc", {"a", "b", "c"}},
        {"  a   b  ", {"a", "b"}},
        {R"("a b" c)", {"a b", "c"}},
        {R"(ab"c d"e)", {"abc de"}},
        {R"("")", {""}},
        {R"(a "" b)", {"a", "", "b"}},
        {R"("open ended)", {"open ended"}},
        {R"(C:\Program Files\x)", {R"(C:\Program)", R"(Files\x)"}},
        {R"(a\\b c\)", {R"(a\\b)", R"(c\)"}},
        {R"(a\"b)", {R"(a"b)"}},
        {R"(a\\"b c")", {R"(a\b c)"}},
        {R"(a\\\"b)", {R"(a\"b)"}},
        {R"("a\\" b)", {R"(a\)", "b"}},
        {R"("C:\Program Files\")", {R"(C:\Program Files")"}},
        // A doubled quote inside quotes is a literal quote that also closes them.
        {R"("a""b c")", {R"(a"b)", "c"}},
        {R"("a"""b c")", {R"(a"b c)"}},
        {R"(; $(id) `id` 'x y')", {";", "$(id)", "`id`", "'x", "y'"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitWindowsArguments(c.input), c.expected) << "input: " << c.input;
    }
}

}  // namespace
}  // namespace mendrix::test
