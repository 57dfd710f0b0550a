// Command lines: the input split at NUL bytes into arguments.
#include <cstdint>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += char(data[i]);
        }
    }
    // The last argument has no NUL after it, so it is added here: empty input gives one empty
    // argument.
    args.push_back(current);

    mendrix::TCommandLineOptions options;
    bool soundsEnabled = true;
    // A malformed -P number is an expected outcome; another kind of exception escapes and ends the
    // run.
    try {
        mendrix::ParseCommandLine(args, options, soundsEnabled);
    } catch (const mendrix::ConversionError&) {
    }
    for (const std::string& arg : args) {
        mendrix::SwapRgbHex(arg);
        mendrix::DriveRootTrim(arg);
    }
    return 0;
}
