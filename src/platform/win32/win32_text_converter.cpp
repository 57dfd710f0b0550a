#include "platform/text_converter.h"

#include <windows.h>

namespace mendrix {

std::string CodePageToUtf8(int codePage, std::string_view bytes) {
    if (bytes.empty()) return {};
    UINT page = UINT(codePage);
    if (!IsValidCodePage(page)) page = 1252;
    // Without MB_ERR_INVALID_CHARS a byte that starts no character becomes U+FFFD.
    const int wideLength = MultiByteToWideChar(page, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    if (wideLength <= 0) return {};
    std::wstring wide(size_t(wideLength), L'\0');
    MultiByteToWideChar(page, 0, bytes.data(), int(bytes.size()), wide.data(), wideLength);
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string out(size_t(length > 0 ? length : 0), '\0');
    if (length > 0) WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, out.data(), length, nullptr, nullptr);
    return out;
}

}  // namespace mendrix
