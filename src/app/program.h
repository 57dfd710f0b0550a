// The program entry: the menu's run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace mendrix {

// Titles the application, creates the menu window (which loads it), shows
// it and runs `eventLoop`. Returns 0 after a normal close and 1 when a
// missing skin picture ended the program.
int RunMenu(Platform& platform, const std::vector<std::string>& args, const std::string& executableDir,
            const std::function<int()>& eventLoop);

}  // namespace mendrix
