// The demo disc as a user gets it: an ISO 9660 image, mounted, started
// through the autostart file at its root.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/child_process.h"
#include "support/iso_mount.h"
#include "support/temp_dir.h"
#include "support/x_session.h"

namespace mendrix::test {
namespace {

using namespace std::chrono_literals;

TEST(DiscImage, TheMountedDemoImageStartsTheMenuThroughItsAutostartFile) {
    if (const std::string missing = test::XSession::missingTools(); !missing.empty()) GTEST_SKIP() << missing;
    if (const std::string missing = test::IsoMount::missingTools(); !missing.empty()) GTEST_SKIP() << missing;

    test::TempDir dir;
    const std::filesystem::path image = dir.path() / "demo.iso";
    const auto made = test::runProcess({std::string(MENDRIX_SOURCE_DIR) + "/scripts/make-disc",
                                        {MENDRIX_BINARY, std::string(MENDRIX_SOURCE_DIR) + "/demo", image.string()},
                                        {},
                                        {}},
                                       120s);
    ASSERT_EQ(made.exitCode, 0) << made.out << made.err;

    test::IsoMount mount;
    if (const std::string why = mount.mountImage(image); !why.empty()) GTEST_SKIP() << why;

    test::XSession x;
    auto menu = x.start({"sh", {(mount.dir() / "autorun.sh").string()}, {{"SDL_AUDIODRIVER", "dummy"}}, "/"});
    const auto window = x.findWindowByName("Demo Disc", 15s);
    ASSERT_TRUE(window) << "the menu did not show its window";
    const auto info = x.windowInfo(*window);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->geometry.size(), QSize(640, 460));
    menu->stop();
}

}  // namespace
}  // namespace mendrix::test
