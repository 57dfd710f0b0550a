// libFuzzer entry: any bytes through the RTF reader, which must neither
// crash nor recurse. Build:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc \
//     fuzz/rtf_reader_fuzz.cpp src/menu/rtf_reader.cpp src/config/code_pages.cpp
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "menu/rtf_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mendrix::ReadRtf(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
