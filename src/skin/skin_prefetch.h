// Skin pictures decoded ahead on worker threads while the earlier loading
// stages run, each taken at its own stage as if it were decoded there.
#pragma once

#include <future>
#include <string>
#include <vector>

#include "config/ini_reader.h"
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

    // The configuration file at `configPath`: as the worker read it when it
    // is that file, unchanged since, so the disc is not asked for it twice;
    // read now otherwise. Waits for the worker to have read it.
    TIniFile Configuration(const std::string& configPath);

    // What LoadSkinImage(name, bitmaps) gives. When an early decode read the
    // very file that LoadSkinImage would open now, unchanged since, its
    // pixels are taken (once) and its error is raised here, at the caller's
    // stage, not before.
    BitmapPtr Load(const std::string& name, BitmapLoader& bitmaps);

    struct Stamp {
        std::string path;  // full
        FileStamp stamp;
    };
    struct Pending {
        Stamp file;
        std::future<PixelBuffer> pixels;
    };
    struct ReadConfiguration {
        Stamp file;
        TIniFile ini;
    };

private:
    std::future<std::vector<Pending>> fromConfiguration_;
    std::future<ReadConfiguration> configuration_;
    std::vector<Pending> pending_;
};

}  // namespace mendrix
