// Skin pictures: a JPEG or a Windows bitmap, chosen by the file name.
#pragma once

#include <string>

#include "platform/bitmap.h"

namespace mendrix {

// The last component's extension from its last dot, dot included, with the
// ASCII letters upper-cased; empty when that component has no dot.
std::string PictureExtension(const std::string& name);

// Loads an existing file: ".JPG" and ".JPEG" are decoded as JPEG, any other
// name is read as a Windows bitmap. The readers' errors pass through.
BitmapPtr LoadSkinImage(const std::string& name, BitmapLoader& bitmaps);

// A Windows bitmap file: 16-bit pictures are decoded here (their alpha
// dropped, as a bitmap copy ignores it), all others by the platform's reader.
// Throws Error("Bitmap image is not valid") when the file cannot be read.
BitmapPtr LoadBitmapFile(const std::string& path, BitmapLoader& bitmaps);

}  // namespace mendrix
