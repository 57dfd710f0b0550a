// The least a program must do to get a JPEG skin on screen: libjpeg with the
// floating-point inverse DCT, scanlines written straight into a QImage.
#pragma once

#include <QImage>
#include <string>

namespace mendrix::bench {

// A null image when the file cannot be decoded.
QImage DecodeJpegMinimal(const std::string& path);

}  // namespace mendrix::bench
