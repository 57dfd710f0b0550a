// `mendrix --make-mask`: a window-shape file (.MSK, a Windows region data
// block) made from a picture, for disc authors.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/picture_pixels.h"
#include "platform/types.h"

namespace mendrix {

// Rectangles whose union is exactly the pixels for which inside(x, y) holds,
// sorted by top, then left. Each row is cut into runs of inside pixels; a
// run with the same left and right as a rectangle ending on the row above
// extends that rectangle downward, any other run starts a new one.
std::vector<Rect> CoverageRects(int32_t width, int32_t height,
                                const std::function<bool(int32_t x, int32_t y)>& inside);

// The pixels that belong to the shape: with a key colour (0xRRGGBB), those of
// another colour; in a picture with an alpha channel, only those with alpha
// 128 or more.
std::vector<Rect> MaskRects(const PicturePixels& picture, std::optional<uint32_t> keyRgb);

// The command: args are the program's arguments (the --make-mask switch
// among them), in the form
//   --make-mask PICTURE -o FILE.MSK [--key RRGGBB]
// Without --key, a picture with an alpha channel is cut along its opaque
// pixels, and any other picture along the colour of its top-left pixel.
// Writes only FILE.MSK. Returns 0 when written (with a warning on err when
// no pixel is inside), 2 for a usage error and 1 when the picture cannot be
// read or the file cannot be written; each error is one line on err.
int MakeMaskMain(const std::vector<std::string>& args, PicturePixelsLoader& loader, std::ostream& err);

}  // namespace mendrix
