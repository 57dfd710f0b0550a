// Skin pictures decoded ahead on worker threads while the earlier loading
// stages run, each taken at its own stage as if it were decoded there.
#pragma once

#include <future>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/file_system.h"

namespace mendrix {

class SkinPrefetch {
public:
    SkinPrefetch() = default;
    SkinPrefetch(SkinPrefetch&&) = default;
    SkinPrefetch& operator=(SkinPrefetch&&) = default;
    // Waits for decodes that no stage took; their results and errors are dropped.
    ~SkinPrefetch() = default;

    // Reads the configuration file on a worker thread and starts decoding
    // the JPEG skins its [main] section names, relative names taken from the
    // file's own folder: nothing here depends on the current directory.
    void StartFromConfiguration(const std::string& configPath);
    bool Started() const;

    // What LoadSkinImage(name, bitmaps) gives. When an early decode read the
    // very file that LoadSkinImage would open now, unchanged since, its
    // pixels are taken (once) and its error is raised here, at the caller's
    // stage, not before.
    BitmapPtr Load(const std::string& name, BitmapLoader& bitmaps);

    struct Pending {
        std::string path;  // full
        FileStamp stamp;
        std::future<PixelBuffer> pixels;
    };

private:
    std::future<std::vector<Pending>> fromConfiguration_;
    std::vector<Pending> pending_;
};

}  // namespace mendrix
