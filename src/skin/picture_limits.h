// How large a picture from a disc may be before it is refused unread.
#pragma once

#include <cstdint>

namespace mendrix {

constexpr int64_t kMaxPictureSide = 16384;
constexpr int64_t kMaxPictureBytes = int64_t(256) << 20;

// Whether a picture of this size may be decoded into `bytesPerPixel` pixels.
constexpr bool PictureSizeAllowed(int64_t width, int64_t height, int64_t bytesPerPixel) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height * bytesPerPixel <= kMaxPictureBytes;
}

}  // namespace mendrix
