// libFuzzer entry: any bytes through the RTF reader, which must neither
// crash nor recurse. Build:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc \
//     fuzz/rtf_reader_fuzz.cpp src/menu/rtf_reader.cpp src/menu/symbol_fonts.cpp \
//     src/config/utf8.cpp src/platform/posix/iconv_text_converter.cpp
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "menu/rtf_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mendrix::ReadRtf(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
