// The demo disc as a user gets it: an ISO 9660 image, mounted, started
// through the autostart file at its root.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/x_session.h"

namespace mendrix::test {
namespace {

using namespace std::chrono_literals;

bool available(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// A FUSE mount of the image, taken down again at the end.
class MountedImage {
public:
    MountedImage(const std::filesystem::path& image, const std::filesystem::path& dir) : dir_(dir) {
        std::filesystem::create_directories(dir);
        mounted_ = test::runProcess({"fuseiso", {image.string(), dir.string()}, {}, {}}, 20s).exitCode == 0;
    }
    ~MountedImage() {
        if (mounted_) test::runProcess({"fusermount", {"-u", dir_.string()}, {}, {}}, 20s);
    }
    bool mounted() const { return mounted_; }

private:
    std::filesystem::path dir_;
    bool mounted_ = false;
};

TEST(DiscImage, TheMountedDemoImageStartsTheMenuThroughItsAutostartFile) {
    if (const std::string missing = test::XSession::missingTools(); !missing.empty()) GTEST_SKIP() << missing;
    for (const char* tool : {"xorriso", "fuseiso", "fusermount"})
        if (!available(tool)) GTEST_SKIP() << tool << " is not installed";
    if (!std::filesystem::exists("/dev/fuse")) GTEST_SKIP() << "no /dev/fuse: FUSE mounts are not allowed here";

    test::TempDir dir;
    const std::filesystem::path image = dir.path() / "demo.iso";
    const auto made = test::runProcess({std::string(MENDRIX_SOURCE_DIR) + "/scripts/make-disc",
                                        {MENDRIX_BINARY, std::string(MENDRIX_SOURCE_DIR) + "/demo", image.string()},
                                        {},
                                        {}},
                                       120s);
    ASSERT_EQ(made.exitCode, 0) << made.out << made.err;

    MountedImage mount(image, dir.path() / "cdrom");
    if (!mount.mounted()) GTEST_SKIP() << "fuseiso could not mount the image here";

    test::XSession x;
    auto menu = x.start({"sh", {(dir.path() / "cdrom/autorun.sh").string()}, {{"SDL_AUDIODRIVER", "dummy"}}, "/"});
    const auto window = x.findWindowByName("Demo Disc", 15s);
    ASSERT_TRUE(window) << "the menu did not show its window";
    const auto info = x.windowInfo(*window);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->geometry.size(), QSize(640, 460));
    menu->stop();
}

}  // namespace
}  // namespace mendrix::test
