/*
 * Checks what ParseCommandLine makes of argument lists: the options it fills in, the separate
 * sound flag and the error for a bad number. Most tests go through parse, which starts each list
 * from fresh values. The test of bad numbers calls the parser directly, because it looks at what
 * was set before the exception.
 */
#include "app/command_line.h"

#include <functional>

#include <gtest/gtest.h>

#include "platform/error.h"

namespace mendrix::test {
namespace {

struct Parsed {
    TCommandLineOptions options;
    // Starts true so that a switch turning the sounds off can be seen.
    bool sounds = true;
};

Parsed parse(const std::vector<std::string>& args) {
    Parsed p;
    ParseCommandLine(args, p.options, p.sounds);
    return p;
}

TEST(CommandLine, NoArgumentsKeepTheStartValues) {
    const Parsed p = parse({});
    EXPECT_EQ(p.options.ConfigArgument, "");
    EXPECT_EQ(p.options.SplashName, "splash.bmp");
    EXPECT_FALSE(p.options.NoSplash || p.options.NoProgressBar || p.options.SplashHold);
    EXPECT_EQ(p.options.SplashDelay, 0);
    EXPECT_TRUE(p.sounds);
}

TEST(CommandLine, Switches) {
    struct Case {
        std::vector<std::string> args;
        std::function<void(const Parsed&)> check;
    };
    // Colour values are upper-cased and their three pairs reversed, so ff0000 is expected as
    // 0000FF. The digits are not checked, as zzyyxx shows, but a value of the wrong length gives
    // an empty string, even after a good one.
    const Case cases[] = {
        {{"-lff0000"}, [](const Parsed& p) { EXPECT_EQ(p.options.BarFromHex, "0000FF"); }},
        {{"-L12345"}, [](const Parsed& p) { EXPECT_EQ(p.options.BarFromHex, ""); }},
        {{"-LFF8000", "-L1"}, [](const Parsed& p) { EXPECT_EQ(p.options.BarFromHex, ""); }},
        {{"-r00ff00", "-T123456"}, [](const Parsed& p) {
             EXPECT_EQ(p.options.BarToHex, "00FF00");
             // The pairs 12, 34, 56 come out as 56, 34, 12; the 00FF00 above reads the same both
             // ways and shows only the change of case.
             EXPECT_EQ(p.options.BarTextHex, "563412");
         }},
        {{"-Lzzyyxx"}, [](const Parsed& p) { EXPECT_EQ(p.options.BarFromHex, "XXYYZZ"); }},
        {{"-P"}, [](const Parsed& p) {
             // A bare -P asks for the hold but leaves the delay alone: 0 here, and still 500 in
             // the case that gives -P500 first. A dollar sign marks hexadecimal, so $1F4 is 256 +
             // 240 + 4 = 500.
             EXPECT_TRUE(p.options.SplashHold);
             EXPECT_EQ(p.options.SplashDelay, 0);
         }},
        {{"-P-5"}, [](const Parsed& p) { EXPECT_EQ(p.options.SplashDelay, -5); }},
        {{"-p$1F4"}, [](const Parsed& p) { EXPECT_EQ(p.options.SplashDelay, 500); }},
        {{"-P500", "-P"}, [](const Parsed& p) { EXPECT_EQ(p.options.SplashDelay, 500); }},
        {{"-P500", "-P20"}, [](const Parsed& p) { EXPECT_EQ(p.options.SplashDelay, 20); }},
        {{"-Ssplash2.bmp"}, [](const Parsed& p) { EXPECT_EQ(p.options.SplashName, "SPLASH2.BMP"); }},
        {{"-S"}, [](const Parsed& p) { EXPECT_EQ(p.options.SplashName, ""); }},
        {{"-Mfoo"}, [](const Parsed& p) { EXPECT_FALSE(p.sounds); }},
        {{"-m"}, [](const Parsed& p) { EXPECT_FALSE(p.sounds); }},
        {{"-N"}, [](const Parsed& p) { EXPECT_TRUE(p.options.NoProgressBar); }},
        {{"-xyz"}, [](const Parsed& p) { EXPECT_TRUE(p.options.NoSplash); }},
        {{"/X"}, [](const Parsed& p) {
             EXPECT_FALSE(p.options.NoSplash);
             // A slash starts no switch, so the text is taken as the configuration name. The last
             // such name wins, but an empty argument ends the reading, which is why second.ini is
             // not taken below.
             EXPECT_EQ(p.options.ConfigArgument, "/X");
         }},
        {{"one.ini", "Menu\\Two.INI"}, [](const Parsed& p) { EXPECT_EQ(p.options.ConfigArgument, "Menu\\Two.INI"); }},
        {{"-", "-Q", "-"}, [](const Parsed& p) {
             // A lone dash and an unknown switch are passed over without an error.
             EXPECT_EQ(p.options.ConfigArgument, "");
             EXPECT_TRUE(p.sounds);
         }},
        {{"first.ini", "", "second.ini"}, [](const Parsed& p) { EXPECT_EQ(p.options.ConfigArgument, "first.ini"); }},
    };
    for (const Case& c : cases) {
        // Names the arguments in a failure message, as the checks themselves don't show them.
        SCOPED_TRACE(::testing::PrintToString(c.args));
        c.check(parse(c.args));
    }
}

TEST(CommandLine, ABadHoldTimeThrowsWithTheUpperCasedValue) {
    TCommandLineOptions options;
    bool sounds = true;
    const std::pair<const char*, const char*> cases[] = {{"-Pabc", "ABC"}, {"-p0x10", "0X10"}, {"-P1.5", "1.5"}};
    for (const auto& [arg, shown] : cases) {
        try {
            // The bad value stands between two good switches, to show that the first took effect
            // and the last did not.
            ParseCommandLine({"-M", arg, "-X"}, options, sounds);
            ADD_FAILURE() << "accepted " << arg;
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(shown) + "' is not a valid integer value");
        }
        // The hold is switched on before its number is converted, so it survives the error.
        EXPECT_TRUE(options.SplashHold);
        EXPECT_FALSE(sounds);
        EXPECT_FALSE(options.NoSplash);  // the arguments after it are never seen
    }
}

TEST(CommandLine, DiscRootTakesTheNextArgumentAsTypedAndIsNoConfigurationFile) {
    // Only the one argument after --disc-root belongs to it; menu.ini is still the configuration
    // name, and --check does not replace it.
    const Parsed p = parse({"--disc-root", "Build\\Disc", "menu.ini", "--check"});
    EXPECT_EQ(p.options.DiscRoot, "Build\\Disc");
    EXPECT_EQ(p.options.ConfigArgument, "menu.ini");
    EXPECT_EQ(parse({"menu.ini", "--disc-root=/srv/disc"}).options.DiscRoot, "/srv/disc");
    EXPECT_EQ(parse({"menu.ini", "--disc-root"}).options.DiscRoot, "") << "no value given";
}

}  // namespace
}  // namespace mendrix::test
