// Texts are UTF-8 in the system and UTF-16 at the Windows API.
#pragma once

#include <string>

namespace mendrix::win32 {

// Bytes that are not UTF-8 become U+FFFD.
std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& utf16);

}  // namespace mendrix::win32
