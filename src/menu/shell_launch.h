// Handing a verb, a file, parameters and a directory to the desktop.
#pragma once

#include <string>

#include "platform/desktop.h"

namespace mendrix {

// Asks the desktop to perform verb on file. Returns why nothing started
// (empty when something did), for the author's eyes only: the menu itself
// reports no failure. Anything thrown on the way is caught.
std::string ShellRun(Desktop& desktop, const std::string& verb, const std::string& file,
                     const std::string& params, const std::string& dir) noexcept;

// ShellRun with the verb "OPEN" and no parameters or directory: a document,
// a program, a folder or an address.
std::string ShellOpen(Desktop& desktop, const std::string& target) noexcept;

}  // namespace mendrix
