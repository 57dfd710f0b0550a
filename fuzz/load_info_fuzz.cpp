// Button description files: any bytes give text that ends in CR and holds
// no LF.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "config/load_info.h"
#include "memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static MemoryFile file;
    file.assign(data, size);
    const std::string info = mendrix::ReadLoadInfo(file.path());
    if (info.empty() || info.back() != '\r' || info.find('\n') != std::string::npos) std::abort();
    return 0;
}
