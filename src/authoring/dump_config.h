// `mendrix --dump-config`: what the configuration loads to, as JSON.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace mendrix {

// Runs the loading sequence without showing or playing anything and prints
// what it read as one JSON object.
void DumpConfiguration(Platform& platform, const std::vector<std::string>& args,
                       const std::string& executableDir, std::ostream& out);

}  // namespace mendrix
