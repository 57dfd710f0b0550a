// Windows code pages through the system's own tables.
#include "platform/text_converter.h"

#include <windows.h>

#include "platform/win32/wide_string.h"

namespace mendrix {

std::string CodePageToUtf8(int codePage, std::string_view bytes) {
    if (bytes.empty()) return {};
    const int n = MultiByteToWideChar(UINT(codePage), 0, bytes.data(), int(bytes.size()), nullptr, 0);
    if (n <= 0) return {};
    std::wstring wide(size_t(n), L'\0');
    MultiByteToWideChar(UINT(codePage), 0, bytes.data(), int(bytes.size()), wide.data(), n);
    return win32::Narrow(wide);
}

}  // namespace mendrix
