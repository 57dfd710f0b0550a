// Windows code pages through the system's own tables.
#include "platform/text_converter.h"

#include <windows.h>

#include "platform/win32/wide_string.h"

namespace mendrix {

namespace {

constexpr int kWestern = 1252;

std::wstring toWide(UINT codePage, std::string_view bytes) {
    if (bytes.empty()) return {};
    const int n = MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    if (n <= 0) return {};
    std::wstring wide(size_t(n), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), wide.data(), n);
    return wide;
}

// Hebrew and Vietnamese write some letters as a base and a combining mark;
// they come out composed, as one character where Unicode has one.
std::wstring composed(const std::wstring& text) {
    const int n = NormalizeString(NormalizationC, text.data(), int(text.size()), nullptr, 0);
    if (n <= 0) return text;
    std::wstring out(size_t(n), L'\0');
    const int written = NormalizeString(NormalizationC, text.data(), int(text.size()), out.data(), n);
    if (written <= 0) return text;
    out.resize(size_t(written));
    return out;
}

}  // namespace

std::string CodePageToUtf8(int codePage, std::string_view bytes) {
    UINT page = IsValidCodePage(UINT(codePage)) ? UINT(codePage) : kWestern;
    // A lead byte at the very end starts a character that never comes.
    size_t at = 0;
    while (at < bytes.size()) at += IsDBCSLeadByteEx(page, BYTE(bytes[at])) ? 2 : 1;
    const bool cutOff = at > bytes.size();
    if (cutOff) bytes.remove_suffix(1);
    std::wstring wide = toWide(page, bytes);
    if (page == 1255 || page == 1258) wide = composed(wide);
    if (cutOff) wide += L'\uFFFD';
    return win32::Narrow(wide);
}

}  // namespace mendrix
