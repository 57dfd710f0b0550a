#include "skin/skin_prefetch.h"

#include <algorithm>

#include "config/ini_reader.h"
#include "platform/file_system.h"
#include "skin/jpeg_decoder.h"
#include "skin/skin_image.h"

namespace mendrix {

namespace {

const char* const kSkinKeys[] = {"background", "backover", "backclick"};

// A skin file is held in memory until it is decoded; a larger one is left
// to its stage, which decodes it as it reads.
constexpr size_t kHeldFileLimit = 64u << 20;

bool decodedAsJpeg(const std::string& name) {
    const std::string ext = PictureExtension(name);
    return ext == ".JPG" || ext == ".JPEG";
}

bool sameFile(const SkinPrefetch::Pending& p, const std::string& path) {
    return SameFile(p.path, path) && StampOf(path) == p.stamp;
}

// The files are read one after another on this thread, each whole and in
// the order of their names, which is the order in which authoring tools lay
// a folder's files on a disc, so a drive reads on without seeking; each is
// decoded from memory on a thread of its own while the next is read. Never
// throws: whatever goes wrong here is met again, in order, by the stages.
std::vector<SkinPrefetch::Pending> decodeConfiguredSkins(const std::string& configPath) noexcept try {
    const TIniFile ini = TIniFile::FromFile(configPath);
    const std::string folder = ExtractFileDir(configPath);
    std::vector<SkinPrefetch::Pending> wanted;
    for (const char* key : kSkinKeys) {
        const std::string name = ini.ReadString("main", key, "");
        if (!decodedAsJpeg(name)) continue;
        const std::string path = ResolvePath(ExpandFullPath(name, folder));
        if (!RegularFileExists(path)) continue;
        bool listed = false;
        for (const auto& p : wanted) listed = listed || sameFile(p, path);
        if (listed) continue;
        if (const auto stamp = StampOf(path)) wanted.push_back(SkinPrefetch::Pending{path, *stamp, {}});
    }
    std::sort(wanted.begin(), wanted.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    std::vector<SkinPrefetch::Pending> started;
    const auto turn = HoldDiscStream();
    for (SkinPrefetch::Pending& p : wanted) {
        std::optional<std::string> bytes = ReadFileBytes(p.path, kHeldFileLimit + 1);
        if (!bytes || bytes->size() > kHeldFileLimit) continue;
        p.pixels = std::async(std::launch::async, [bytes = std::move(*bytes)] { return DecodeJpegBytes(bytes); });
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
    const auto turn = HoldDiscStream();
    return LoadSkinImage(name, bitmaps);
}

}  // namespace mendrix
