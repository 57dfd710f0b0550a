/*
 * Starts programs and documents through ShellExecuteW, turning its result code into a short
 * reason, and looks up file types in the registry. Neither method throws on a refusal by the
 * system: one returns text, the other false.
 */
#include "platform/win32/win32_desktop.h"

#include <shellapi.h>

#include <string>

#include "platform/win32/wide_string.h"

namespace mendrix::win32 {

std::string Win32Desktop::launch(const std::string& verb, const std::string& file, const std::string& parameters,
                                 const std::string& directory) {
    const std::wstring v = Widen(verb), f = Widen(file), p = Widen(parameters), d = Widen(directory);
    // Above 32 is success; below, one of the shell's error codes.
    const auto code = reinterpret_cast<INT_PTR>(
        ShellExecuteW(owner_ ? owner_() : nullptr, v.c_str(), f.c_str(), p.c_str(), d.c_str(), SW_SHOWNORMAL));
    // Despite its handle type, the result is only a number to compare. An empty return therefore
    // means success, and callers show any other text as the reason.
    if (code > 32) return {};
    switch (code) {
        case ERROR_FILE_NOT_FOUND: return "the file was not found";
        case ERROR_PATH_NOT_FOUND: return "the folder was not found";
        case ERROR_ACCESS_DENIED: return "access was denied";
        case SE_ERR_NOASSOC: return "no application is registered for it";
        case SE_ERR_ASSOCINCOMPLETE: return "its registration is incomplete";
        default: return "the shell refused it (error " + std::to_string(code) + ")";
    }
}

bool Win32Desktop::isExtensionRegistered(const std::string& extension) {
    // STANDARD_RIGHTS_READ | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS
    constexpr REGSAM kReadAccess = 0x20009;
    HKEY key = nullptr;
    const std::wstring name = L"Software\\CLASSES\\" + Widen(extension);
    // Only machine-wide entries count, so a type registered just for the current user gives false,
    // as does a key that cannot be opened for reading.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, name.c_str(), 0, kReadAccess, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

}  // namespace mendrix::win32
