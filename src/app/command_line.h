// What the command line asked for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mendrix {

struct TCommandLineOptions {
    std::string ConfigArgument;
    bool NoSplash = false;
    bool NoProgressBar = false;
    std::string SplashName = "splash.bmp";
    std::string BarFromHex;
    std::string BarToHex;
    std::string BarTextHex;
    bool SplashHold = false;
    int32_t SplashDelay = 0;
    // --disc-root DIR (or --disc-root=DIR), as typed: the folder that stands
    // for the disc's root, so that a folder can be tried as the disc.
    std::string DiscRoot;
};

// Fills options from args (argument 1 onward). Clears soundsEnabled on -M.
// Of the long options only --disc-root is read here, with its value; the
// others start with "-" and so are ignored like unknown switches.
// Throws ConversionError for a -P value that is not a whole number; the
// options read so far (SplashHold included) are already set then.
void ParseCommandLine(const std::vector<std::string>& args, TCommandLineOptions& options,
                      bool& soundsEnabled);

// RRGGBB -> BBGGRR; any other length gives the empty text.
std::string SwapRgbHex(const std::string& text);

// "D:\" -> "D:"; any other text unchanged.
std::string DriveRootTrim(const std::string& text);

}  // namespace mendrix
