// Picture files (PNG, BMP, JPEG and the other formats Qt reads) as pixels.
#pragma once

#include "platform/picture_pixels.h"

namespace mendrix::qt {

class QtPicturePixelsLoader : public PicturePixelsLoader {
public:
    std::optional<PicturePixels> load(const std::string& path, std::string& whyNot) override;
};

}  // namespace mendrix::qt
