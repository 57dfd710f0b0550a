#include "iso_mount.h"

#include <thread>

namespace mendrix::test {

std::string IsoMount::missingTools() {
    std::string missing;
    for (const char* tool : {"xorriso", "fuseiso", "fusermount"})
        if (!onPath(tool)) missing += (missing.empty() ? "" : ", ") + std::string(tool);
    return missing;
}

bool IsoMount::mounted(const std::filesystem::path& dir) {
    return readFile("/proc/mounts").find(" " + dir.string() + " fuse.fuseiso ") != std::string::npos;
}

IsoMount::~IsoMount() { unmount(); }

std::string IsoMount::mountFolder(const std::filesystem::path& folder) {
    const auto image = temp_ / "disc.iso";
    const auto made = runProcess({"xorriso", {"-as", "mkisofs", "-R", "-J", "-o", image.string(), folder.string()}, {}, {}});
    if (!made.succeeded()) return "xorriso failed: " + made.err;
    return mountImage(image);
}

std::string IsoMount::mountImage(const std::filesystem::path& image) {
    if (!std::filesystem::exists("/dev/fuse")) return "no /dev/fuse: FUSE mounts are not allowed here";
    std::filesystem::create_directories(dir());
    // -n: no list of mounts in the user's home; -f: in the foreground, as a child of this program.
    fuseiso_ = std::make_unique<ChildProcess>(LaunchSpec{"fuseiso", {"-n", image.string(), dir().string(), "-f"}, {}, {}});
    for (int i = 0; i < 200 && !mounted(dir()); ++i) {
        if (!fuseiso_->running()) break;
        std::this_thread::sleep_for(50ms);
    }
    if (mounted(dir())) return {};
    const std::string why = fuseiso_->err();
    fuseiso_.reset();
    return "fuseiso could not mount (FUSE not allowed here?): " + why;
}

void IsoMount::takeOut() {
    if (mounted(dir())) runProcess({"fusermount", {"-u", "-z", dir().string()}, {}, {}}, 10s);
}

void IsoMount::unmount() {
    // A program that used the disc may be ending still: wait for it a little,
    // then take the mount away lazily.
    for (int i = 0; i < 40 && mounted(dir()); ++i) {
        if (runProcess({"fusermount", {"-u", dir().string()}, {}, {}}, 10s).succeeded()) break;
        std::this_thread::sleep_for(50ms);
    }
    takeOut();
    if (fuseiso_ && !fuseiso_->waitForExit(5s)) fuseiso_->stop();
    fuseiso_.reset();
}

}  // namespace mendrix::test
