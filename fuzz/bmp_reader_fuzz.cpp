// BMP skin pictures as the skin stages load them: ring 1's 16-bit reader and
// header check in front of the null platform's loader, which refuses every
// file that reaches it. Any bytes give a picture within the size limits, or
// the "Bitmap image is not valid" error.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "memory_file.h"
#include "platform/error.h"
#include "platform/null/null_services.h"
#include "skin/picture_limits.h"
#include "skin/skin_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static MemoryFile file;
    static mendrix::null::NullBitmapLoader loader;
    file.assign(data, size);
    try {
        const mendrix::BitmapPtr bitmap = mendrix::LoadBitmapFile(file.path(), loader);
        if (!bitmap || !mendrix::PictureSizeAllowed(bitmap->width(), bitmap->height(), 4)) std::abort();
    } catch (const mendrix::Error& e) {
        if (std::string(e.what()) != "Bitmap image is not valid") std::abort();
    }
    return 0;
}
