#include "platform/win32/win32_desktop.h"

#include <shellapi.h>

#include "platform/win32/wide_string.h"

namespace mendrix::win32 {

void Win32Desktop::launch(const std::string& verb, const std::string& file, const std::string& parameters,
                          const std::string& directory) {
    const std::wstring v = Widen(verb), f = Widen(file), p = Widen(parameters), d = Widen(directory);
    ShellExecuteW(owner_ ? owner_() : nullptr, v.c_str(), f.c_str(), p.c_str(), d.c_str(), SW_SHOWNORMAL);
}

bool Win32Desktop::isExtensionRegistered(const std::string& extension) {
    // STANDARD_RIGHTS_READ | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS
    constexpr REGSAM kReadAccess = 0x20009;
    HKEY key = nullptr;
    const std::wstring name = L"Software\\CLASSES\\" + Widen(extension);
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, name.c_str(), 0, kReadAccess, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

}  // namespace mendrix::win32
