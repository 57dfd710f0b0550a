// Handing a verb, a file, parameters and a directory to the desktop.
#pragma once

#include <string>

#include "platform/desktop.h"

namespace mendrix {

// Asks the desktop to perform verb on file; never reports a failure, and
// anything thrown on the way is dropped.
void ShellRun(Desktop& desktop, const std::string& verb, const std::string& file,
              const std::string& params, const std::string& dir) noexcept;

// ShellRun with the verb "OPEN" and no parameters or directory: a document,
// a program, a folder or an address.
void ShellOpen(Desktop& desktop, const std::string& target) noexcept;

}  // namespace mendrix
