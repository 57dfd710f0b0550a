#include "menu/shell_launch.h"

namespace mendrix {

void ShellRun(Desktop& desktop, const std::string& verb, const std::string& file,
              const std::string& params, const std::string& dir) noexcept {
    try {
        desktop.launch(verb, file, params, dir);
    } catch (...) {
        // A launch that fails is not the menu's concern.
    }
}

void ShellOpen(Desktop& desktop, const std::string& target) noexcept {
    ShellRun(desktop, "OPEN", target, "", "");
}

}  // namespace mendrix
