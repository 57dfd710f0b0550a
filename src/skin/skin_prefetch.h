// Skin pictures decoded ahead on worker threads while the earlier loading
// stages run, each taken at its own stage as if it were decoded there.
#pragma once

#include <future>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace mendrix {

class SkinPrefetch {
public:
    SkinPrefetch() = default;
    SkinPrefetch(const SkinPrefetch&) = delete;
    SkinPrefetch& operator=(const SkinPrefetch&) = delete;
    // Waits for decodes that no stage took; their results and errors are dropped.
    ~SkinPrefetch() = default;

    // Starts decoding when `name` is an existing file that LoadSkinImage
    // would decode as JPEG; anything else is left to its stage.
    void Start(const std::string& name);

    // What LoadSkinImage(name, bitmaps) gives, from an early decode when
    // one was started for the same file: its error is raised here, at the
    // caller's stage, not before.
    BitmapPtr Load(const std::string& name, BitmapLoader& bitmaps);

private:
    struct Pending {
        std::string path;
        std::future<PixelBuffer> pixels;
    };
    std::vector<Pending> pending_;
};

}  // namespace mendrix
