#include "skin/skin_prefetch.h"

#include "config/ini_reader.h"
#include "platform/file_system.h"
#include "skin/jpeg_decoder.h"
#include "skin/skin_image.h"

namespace mendrix {

namespace fs = std::filesystem;

namespace {

const char* const kSkinKeys[] = {"background", "backover", "backclick"};

bool decodedAsJpeg(const std::string& name) {
    const std::string ext = PictureExtension(name);
    return ext == ".JPG" || ext == ".JPEG";
}

bool sameFile(const SkinPrefetch::Pending& p, const std::string& path) {
    std::error_code ec;
    return fs::equivalent(p.path, path, ec) && !ec && fs::last_write_time(path, ec) == p.modified && !ec &&
           fs::file_size(path, ec) == p.size && !ec;
}

// Never throws: whatever goes wrong here is met again, in order, by the stages.
std::vector<SkinPrefetch::Pending> decodeConfiguredSkins(const std::string& configPath) noexcept try {
    const TIniFile ini = TIniFile::FromFile(configPath);
    const std::string folder = ExtractFileDir(configPath);
    std::vector<SkinPrefetch::Pending> started;
    for (const char* key : kSkinKeys) {
        const std::string name = ini.ReadString("main", key, "");
        if (!decodedAsJpeg(name)) continue;
        const std::string path = ResolvePath(ExpandFullPath(name, folder));
        if (!RegularFileExists(path)) continue;
        bool underWay = false;
        for (const auto& p : started) underWay = underWay || sameFile(p, path);
        if (underWay) continue;
        std::error_code ec;
        SkinPrefetch::Pending p{path, fs::last_write_time(path, ec), fs::file_size(path, ec), {}};
        if (ec) continue;
        p.pixels = std::async(std::launch::async, DecodeJpegFile, path);
        started.push_back(std::move(p));
    }
    return started;
} catch (...) {
    return {};
}

}  // namespace

void SkinPrefetch::StartFromConfiguration(const std::string& configPath) {
    fromConfiguration_ = std::async(std::launch::async, decodeConfiguredSkins, ExpandFullPath(configPath));
}

bool SkinPrefetch::Started() const { return fromConfiguration_.valid() || !pending_.empty(); }

BitmapPtr SkinPrefetch::Load(const std::string& name, BitmapLoader& bitmaps) {
    if (fromConfiguration_.valid()) {
        for (Pending& p : fromConfiguration_.get()) pending_.push_back(std::move(p));
    }
    const std::string path = ResolvePath(name);
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (!decodedAsJpeg(name) || !sameFile(*it, path)) continue;
        std::future<PixelBuffer> pixels = std::move(it->pixels);
        pending_.erase(it);
        return bitmaps.fromPixels(pixels.get());
    }
    return LoadSkinImage(name, bitmaps);
}

}  // namespace mendrix
