/*
 * Turns the argument list into options in one pass from left to right, so a later switch
 * overwrites an earlier one of the same kind. A switch is known by its second character, and its
 * value follows directly, as in -P500.
 */
#include "app/command_line.h"

#include "config/text_encoding.h"
#include "config/value_conversion.h"

namespace mendrix {

std::string SwapRgbHex(const std::string& text) {
    if (text.size() != 6) return {};
    return text.substr(4, 2) + text.substr(2, 2) + text.substr(0, 2);
}

std::string DriveRootTrim(const std::string& text) {
    return text.size() == 3 ? text.substr(0, 2) : text;
}

void ParseCommandLine(const std::vector<std::string>& args, TCommandLineOptions& options,
                      bool& soundsEnabled) {
    const std::string discRoot = "--disc-root";
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.empty()) break;  // an empty argument ends the list
        // Compared before upper-casing, so the option matches in lower case only and the folder
        // keeps its letter case.
        if (arg == discRoot) {
            if (i + 1 < args.size()) options.DiscRoot = args[++i];
            continue;
        }
        if (arg.rfind(discRoot + "=", 0) == 0) {
            options.DiscRoot = arg.substr(discRoot.size() + 1);
            continue;
        }
        const std::string upper = AsciiUpper(arg);
        // Reading upper[0] needs a non-empty argument, which the check at the top of the loop
        // ensures.
        if (upper[0] != '-') {
            options.ConfigArgument = arg;
            continue;
        }
        if (upper.size() < 2) continue;
        const std::string value = upper.substr(2);
        switch (upper[1]) {
            // -LFF8000 has the value FF8000 and is stored as 0080FF; a value of another length
            // clears the option.
            case 'L': options.BarFromHex = SwapRgbHex(value); break;
            case 'R': options.BarToHex = SwapRgbHex(value); break;
            case 'T': options.BarTextHex = SwapRgbHex(value); break;
            case 'M': soundsEnabled = false; break;
            case 'N': options.NoProgressBar = true; break;
            case 'X': options.NoSplash = true; break;
            case 'S': options.SplashName = value; break;
            case 'P':
                options.SplashHold = true;
                if (!value.empty()) options.SplashDelay = StrToInt(value);
                break;
            default: break;
        }
    }
}

}  // namespace mendrix
