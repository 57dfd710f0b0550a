// JPEG skin pictures: any bytes give a picture of the size it claims, or
// the "JPEG error #N" error.
#include <cstdint>
#include <cstdlib>

#include "memory_file.h"
#include "platform/error.h"
#include "skin/jpeg_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static MemoryFile file;
    file.assign(data, size);
    try {
        const mendrix::PixelBuffer pixels = mendrix::DecodeJpegFile(file.path());
        if (pixels.data.size() != size_t(pixels.width) * size_t(pixels.height) * size_t(pixels.channels))
            std::abort();
    } catch (const mendrix::Error& e) {
        if (std::string(e.what()).rfind("JPEG error #", 0) != 0) std::abort();
    }
    return 0;
}
