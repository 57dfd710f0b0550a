/*
 * Gathers the names from the location, the options and the configuration, in that order. One
 * helper takes them all: it skips empty names, resolves the rest against the configuration's
 * folder and drops repeats.
 */
#include "authoring/watched_files.h"

#include <algorithm>

#include "config/action_button.h"
#include "config/config_keys.h"
#include "config/key_reads.h"
#include "platform/file_system.h"
#include "skin/window_shape.h"

namespace mendrix {

std::vector<std::string> WatchedFiles(const TIniFile& ini, const TConfigLocation& loc,
                                      const TCommandLineOptions& options) {
    std::vector<std::string> files;
    const auto add = [&](const std::string& name) {
        if (name.empty()) return;
        const std::string path = ResolvePath(ExpandFullPath(name, loc.ConfigDir));
        if (std::find(files.begin(), files.end(), path) == files.end()) files.push_back(path);
    };
    add(loc.ConfigPath);
    add(MaskFileFor(loc.ConfigPath));
    if (!options.NoSplash) add(options.SplashName);
    for (const MainKey key : MainFileKeys()) add(ReadText(ini, KeyOf(key)));
    for (int i = 0; i < kButtonSlots; ++i) {
        // A button without an Action is undefined to ReadButtons as well, so its files are not
        // used and need no watching.
        if (ReadText(ini, KeyOf(ButtonKey::Action, i)).empty()) continue;
        for (const ButtonKey key : ButtonFileKeys()) add(ReadWritten(ini, KeyOf(key, i)));
    }
    add(ReadText(ini, KeyOf(TextInfoKey::DefaultFile)));
    return files;
}

}  // namespace mendrix
