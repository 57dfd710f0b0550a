// The program entry: the menu's run, and the --dump-config run.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace mendrix {

// Titles the application, creates the menu window (which loads it), shows
// it and runs `eventLoop`. Returns 0 after a normal close and 1 when a
// missing skin picture ended the program.
int RunMenu(Platform& platform, const std::vector<std::string>& args, const std::string& executableDir,
            const std::function<int()>& eventLoop);

// Runs the loading sequence without showing or playing anything and prints
// what it read as one JSON object.
void DumpConfiguration(Platform& platform, const std::vector<std::string>& args,
                       const std::string& executableDir, std::ostream& out);

}  // namespace mendrix
