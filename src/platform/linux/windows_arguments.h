// Parameters written for a Windows program, split into an argument vector.
#pragma once

#include <string>
#include <vector>

namespace mendrix::linux_platform {

// Splits a Windows command line's arguments the way CommandLineToArgvW does
// for everything after the program name: blanks and tabs separate; quotes
// group and vanish; 2n backslashes before a quote give n backslashes and the
// quote acts; 2n+1 give n backslashes and a literal quote; other backslashes
// stay; a doubled quote inside quotes gives a literal quote and ends the group.
std::vector<std::string> SplitWindowsArguments(const std::string& parameters);

}  // namespace mendrix::linux_platform
