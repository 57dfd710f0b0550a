// mendrix --watch: the menu, loaded again whenever a file it reads changes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/file_watcher.h"
#include "platform/platform.h"

namespace mendrix {

// Runs the menu as RunMenu does. When the configuration file or a file it
// names changes, the menu closes at once and loads again, where the window
// was and without a loading screen or slide-in. Ends when the menu is
// closed (0) or a skin picture is missing (1). Writes nothing.
int WatchMenu(Platform& platform, FileWatcher& watcher, const std::vector<std::string>& args,
              const std::string& executableDir, const std::function<int()>& eventLoop);

}  // namespace mendrix
