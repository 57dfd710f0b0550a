// JPEG skin pictures: any bytes give a picture of the size it claims, or
// the "JPEG error #N" error, and the same from a file as from memory.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "memory_file.h"
#include "platform/error.h"
#include "skin/jpeg_decoder.h"

namespace {

// The pixels, or the error's text.
template <typename Decode>
std::string outcome(Decode decode) {
    try {
        const mendrix::PixelBuffer pixels = decode();
        if (pixels.data.size() != size_t(pixels.width) * size_t(pixels.height) * size_t(pixels.channels))
            std::abort();
        return std::to_string(pixels.width) + "x" + std::to_string(pixels.height) + "x" +
               std::to_string(pixels.channels) + ":" + std::string(pixels.data.begin(), pixels.data.end());
    } catch (const mendrix::Error& e) {
        if (std::string(e.what()).rfind("JPEG error #", 0) != 0) std::abort();
        return e.what();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static MemoryFile file;
    file.assign(data, size);
    const std::string fromFile = outcome([] { return mendrix::DecodeJpegFile(file.path()); });
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (outcome([&] { return mendrix::DecodeJpegBytes(bytes); }) != fromFile) std::abort();
    return 0;
}
