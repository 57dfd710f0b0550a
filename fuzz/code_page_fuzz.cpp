// The platform's code-page converter: the first two bytes pick a Windows
// code page, the rest is converted; the result is always valid UTF-8.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "config/utf8.h"
#include "platform/text_converter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int kPages[] = {874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258,
                                 1361, 10000, 10007, 10029, 437, 850, 20127, 28595, 54936, 65001, 0, 99999};
    if (size < 2) return 0;
    const int page = kPages[(data[0] | data[1] << 8) % (sizeof kPages / sizeof kPages[0])];
    const std::string text =
        mendrix::CodePageToUtf8(page, std::string_view(reinterpret_cast<const char*>(data + 2), size - 2));
    if (!mendrix::IsValidUtf8(text)) std::abort();
    return 0;
}
