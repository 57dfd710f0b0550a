// JPEG pictures decoded with libjpeg's floating-point inverse DCT.
#pragma once

#include <string>

#include "platform/bitmap.h"

namespace mendrix {

// Throws Error("JPEG error #N") with libjpeg's message number when the file
// is damaged or cannot be read, and for a picture beyond the size limits.
PixelBuffer DecodeJpegFile(const std::string& path);

// The same for a whole file already in memory: the same pixels and errors.
PixelBuffer DecodeJpegBytes(const std::string& bytes);

}  // namespace mendrix
