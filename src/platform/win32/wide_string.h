// UTF-8 texts of the system and UTF-16 texts of the wide Windows APIs.
#pragma once

#include <string>

namespace mendrix::win32 {

// Invalid sequences become U+FFFD in either direction.
std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& utf16);

}  // namespace mendrix::win32
