// The pixels of any picture file the Windows Imaging Component reads.
#pragma once

#include "platform/picture_pixels.h"

namespace mendrix::win32 {

class Win32PicturePixelsLoader : public PicturePixelsLoader {
public:
    // The first frame; alpha is kept where the format has it.
    std::optional<PicturePixels> load(const std::string& path, std::string& whyNot) override;
};

}  // namespace mendrix::win32
