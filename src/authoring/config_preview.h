// mendrix --preview: the normal skin with the buttons, the text panel and
// the window shape drawn over it, saved as a PNG file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/preview_painter.h"

namespace mendrix {

// `args` are the menu's switches and configuration argument plus "-o FILE"
// (or "-oFILE"), the picture to write, relative to the current directory.
// Problems go to `err`; the picture is still written when the skin is
// missing (over grey). Returns 0 when the picture was written, 1 when it
// could not be, 2 without -o. Writes nothing but that picture.
int PreviewConfiguration(const std::vector<std::string>& args, const std::string& executableDir,
                         BitmapLoader& bitmaps, PreviewPainter& painter, std::ostream& err);

// The marks' colours (0x00BBGGRR).
constexpr Colour kPreviewButtonColour = 0xFF00FF;  // magenta
constexpr Colour kPreviewPanelColour = 0xFFFF00;   // cyan
constexpr Colour kPreviewShapeColour = 0x00FFFF;   // yellow

}  // namespace mendrix
