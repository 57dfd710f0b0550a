/*
 * Starts the skin decodes from the program's arguments and keeps them in a function-local static
 * until the loading sequence moves them out.
 */
#include "app/early_skin_decode.h"

#include <exception>

#include "app/command_line.h"
#include "app/config_location.h"

namespace mendrix {

namespace {

SkinPrefetch& early() {
    static SkinPrefetch prefetch;
    return prefetch;
}

}  // namespace

void StartEarlySkinDecode(const std::vector<std::string>& args, const std::string& executableDir) {
    // Used only to find the path; the loading sequence parses the arguments again into its own
    // options.
    TCommandLineOptions options;
    bool soundsEnabled = true;
    TConfigLocation location;
    try {
        ParseCommandLine(args, options, soundsEnabled);
        LocateConfiguration(options, executableDir, location);
    } catch (const std::exception&) {
        return;
    }
    early().StartFromConfiguration(location.ConfigPath);
}

SkinPrefetch TakeEarlySkinDecode() { return std::move(early()); }

}  // namespace mendrix
