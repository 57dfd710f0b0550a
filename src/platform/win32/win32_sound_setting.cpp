/*
 * Reads one registry string and answers yes unless it names the silent scheme.
 */
#include "platform/win32/win32_sound_setting.h"

#include <windows.h>

#include <string>

namespace mendrix::win32 {

bool Win32SoundSetting::systemSoundsOn() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_USERS, L".DEFAULT\\AppEvents\\Schemes", 0, KEY_READ, &key) != ERROR_SUCCESS) return true;
    wchar_t value[64] = {};
    DWORD type = 0, bytes = sizeof value - sizeof(wchar_t);
    const LONG read = RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value), &bytes);
    RegCloseKey(key);
    if (read != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return true;
    // c_str() ends the text at its first null, so a terminator counted in bytes does not spoil the
    // comparison.
    return std::wstring(value, bytes / sizeof(wchar_t)).c_str() != std::wstring(L".None");
}

}  // namespace mendrix::win32
