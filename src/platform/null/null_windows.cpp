/*
 * Supplies the off-screen image of the null graphic control: a size beside a canvas that draws
 * nothing.
 */
#include "platform/null/null_windows.h"

namespace mendrix::null {

namespace {

class NullImage : public OffscreenImage {
public:
    NullImage(int32_t width, int32_t height) : width_(width), height_(height) {}
    int32_t width() const override { return width_; }
    int32_t height() const override { return height_; }
    Canvas& canvas() override { return canvas_; }

private:
    int32_t width_, height_;
    NullCanvas canvas_;
};

}  // namespace

// Each call gives a new image owned by the caller, with the sizes kept as given.
std::unique_ptr<OffscreenImage> NullGraphicControl::createImage(int32_t width, int32_t height) {
    return std::make_unique<NullImage>(width, height);
}

}  // namespace mendrix::null
