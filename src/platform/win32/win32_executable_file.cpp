// On Windows the shell's own registration test decides how a file opens:
// programs carry a registered extension (.exe, .com, .bat), so no file is
// a program by its content.
#include "platform/executable_file.h"

#include <windows.h>

#include "platform/win32/wide_string.h"

namespace mendrix {

bool IsExecutableFile(const std::string&) { return false; }

bool ProgramOnSearchPath(const std::string& name) {
    wchar_t found[MAX_PATH];
    return SearchPathW(nullptr, win32::Widen(name).c_str(), L".exe", MAX_PATH, found, nullptr) > 0;
}

}  // namespace mendrix
