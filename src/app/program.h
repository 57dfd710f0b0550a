// The program entry: which mode the command line asks for, and the menu's run.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"

namespace mendrix {

// `args` are the program's arguments from the first on. Runs the mode they
// name (--help, --version, --make-mask, --check, --preview, --dump-config,
// --watch, else the menu) on `backend` and gives the exit status.
int ProgramMain(const std::vector<std::string>& args, Backend& backend, std::ostream& out, std::ostream& err);

// Titles the application, creates the menu window (which loads it), shows
// it and runs `eventLoop`. Returns 0 after a normal close and 1 when a
// missing skin picture ended the program.
int RunMenu(Platform& platform, const std::vector<std::string>& args, const std::string& executableDir,
            const std::function<int()>& eventLoop);

}  // namespace mendrix
