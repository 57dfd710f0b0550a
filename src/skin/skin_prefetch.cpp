#include "skin/skin_prefetch.h"

#include <algorithm>

#include "config/config_keys.h"
#include "config/ini_reader.h"
#include "config/key_reads.h"
#include "platform/file_system.h"
#include "skin/jpeg_decoder.h"
#include "skin/skin_image.h"

namespace mendrix {

namespace {

// A skin file is held in memory until it is decoded; a larger one is left
// to its stage, which decodes it as it reads.
constexpr size_t kHeldFileLimit = 64u << 20;

bool decodedAsJpeg(const std::string& name) {
    const std::string ext = PictureExtension(name);
    return ext == ".JPG" || ext == ".JPEG";
}

std::optional<SkinPrefetch::Stamp> stamp(const std::string& path) {
    const auto s = StampOf(path);
    if (!s) return std::nullopt;
    return SkinPrefetch::Stamp{path, *s};
}

bool sameFile(const SkinPrefetch::Stamp& s, const std::string& path) {
    return SameFile(s.path, path) && StampOf(path) == s.stamp;
}

// The files are read one after another on this thread, each whole and in
// the order of their names, the order in which authoring tools usually lay
// a folder's files on a disc, so a drive reads on without seeking; each is
// decoded from memory on a thread of its own while the next is read. Never
// throws: whatever goes wrong here is met again, in order, by the stages.
std::vector<SkinPrefetch::Pending> decodeConfiguredSkins(const std::string& configPath,
                                                         std::promise<SkinPrefetch::ReadConfiguration> read) noexcept try {
    // From the configuration to the last skin, one stream.
    const auto turn = HoldDiscStream();
    const auto configStamp = stamp(configPath);
    const TIniFile ini = TIniFile::FromFile(configPath);
    if (configStamp) read.set_value({*configStamp, ini});
    const std::string folder = ExtractFileDir(configPath);
    std::vector<SkinPrefetch::Pending> wanted;
    for (const SkinKey& skin : SkinKeys()) {
        const std::string name = ReadText(ini, KeyOf(skin.key));
        if (!decodedAsJpeg(name)) continue;
        const std::string path = ResolvePath(ExpandFullPath(name, folder));
        if (!RegularFileExists(path)) continue;
        bool listed = false;
        for (const auto& p : wanted) listed = listed || sameFile(p.file, path);
        if (listed) continue;
        if (const auto s = stamp(path)) wanted.push_back({*s, {}});
    }
    std::sort(wanted.begin(), wanted.end(), [](const auto& a, const auto& b) { return a.file.path < b.file.path; });
    std::vector<SkinPrefetch::Pending> started;
    for (SkinPrefetch::Pending& p : wanted) {
        std::optional<std::string> bytes = ReadFileBytes(p.file.path, kHeldFileLimit + 1);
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
    std::promise<ReadConfiguration> read;
    configuration_ = read.get_future();
    fromConfiguration_ =
        std::async(std::launch::async, decodeConfiguredSkins, ExpandFullPath(configPath), std::move(read));
}

TIniFile SkinPrefetch::Configuration(const std::string& configPath) {
    if (configuration_.valid()) {
        try {
            ReadConfiguration read = configuration_.get();
            if (sameFile(read.file, ResolvePath(configPath))) return std::move(read.ini);
        } catch (const std::future_error&) {
            // The worker ended before it read the file: it is read here.
        }
    }
    return TIniFile::FromFile(configPath);
}

bool SkinPrefetch::Started() const { return fromConfiguration_.valid() || !pending_.empty(); }

BitmapPtr SkinPrefetch::Load(const std::string& name, BitmapLoader& bitmaps) {
    if (fromConfiguration_.valid()) {
        for (Pending& p : fromConfiguration_.get()) pending_.push_back(std::move(p));
    }
    const std::string path = ResolvePath(name);
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (!decodedAsJpeg(name) || !sameFile(it->file, path)) continue;
        std::future<PixelBuffer> pixels = std::move(it->pixels);
        pending_.erase(it);
        return bitmaps.fromPixels(pixels.get());
    }
    const auto turn = HoldDiscStream();
    return LoadSkinImage(name, bitmaps);
}

}  // namespace mendrix
