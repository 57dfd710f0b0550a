/*
 * ShellOpen goes through ShellRun, whose catch blocks turn an exception into the returned reason:
 * both functions are noexcept, so one that escaped would end the program.
 */
#include "menu/shell_launch.h"

#include <exception>

namespace mendrix {

std::string ShellRun(Desktop& desktop, const std::string& verb, const std::string& file,
                     const std::string& params, const std::string& dir) noexcept {
    try {
        return desktop.launch(verb, file, params, dir);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "the launch failed";
    }
}

std::string ShellOpen(Desktop& desktop, const std::string& target) noexcept {
    return ShellRun(desktop, "OPEN", target, "", "");
}

}  // namespace mendrix
