// The demo disc as a user gets it: an ISO 9660 image made by scripts/make-disc,
// started through the autostart file at its root, on a bare system without
// the menu's libraries and on a mounted image that the menu ejects.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <nlohmann/json.hpp>

#include "support/child_process.h"
#include "support/iso_mount.h"
#include "support/menu_e2e.h"
#include "support/temp_dir.h"
#include "support/x_session.h"

namespace mendrix::test {
namespace {

namespace fs = std::filesystem;

const fs::path kDemo = fs::path(MENDRIX_SOURCE_DIR) / "demo";
const std::string kMinimalRoot = std::string(MENDRIX_SOURCE_DIR) + "/tests/support/minimal-root";
// In window coordinates; both rectangles must agree with the demo's button layout, since they are
// used to aim the pointer and to cut the expected picture.
const QRect kInstallButton(24, 112, 200, 44);
const QRect kEjectButton(24, 328, 200, 44);

// Paths under dir that a process has open or maps, and with workingIn the
// folders processes work in.
std::vector<std::string> usersOf(const fs::path& dir, bool workingIn) {
    std::vector<std::string> found;
    // The trailing slash keeps a sibling out: with "/mnt/cd" as dir, "/mnt/cdrom/x" does not
    // match. The folder itself has no slash after it, so under() compares it separately.
    const std::string prefix = dir.string() + "/";
    const auto under = [&](const std::string& path) { return path == dir.string() || path.rfind(prefix, 0) == 0; };
    // Processes may end or refuse access while they are being read. With an error code, reading a
    // link then gives an empty path, which is not under dir, instead of throwing.
    std::error_code error;
    for (const auto& process : fs::directory_iterator("/proc", error)) {
        const std::string pid = process.path().filename().string();
        // Only the entries of /proc with purely numeric names are processes.
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string cwd = fs::read_symlink(process.path() / "cwd", error).string();
        if (workingIn && under(cwd)) found.push_back(pid + " works in " + cwd);
        for (const auto& fd : fs::directory_iterator(process.path() / "fd", error)) {
            const std::string target = fs::read_symlink(fd.path(), error).string();
            if (under(target)) found.push_back(pid + " has open " + target);
        }
        std::istringstream maps(readFile(process.path() / "maps"));
        std::string line;
        while (std::getline(maps, line)) {
            // The columns before the path in a maps line contain no slash, so the first one starts
            // the path. Anonymous mappings have none and are passed over.
            const auto at = line.find('/');
            if (at != std::string::npos && under(line.substr(at))) found.push_back(pid + " maps " + line.substr(at));
        }
    }
    return found;
}

// Compares colours pixel by pixel because a screenshot and a loaded picture may differ in format,
// which QImage's own == would count as a difference. The size check first keeps pixel() within
// both images.
bool samePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

// Polls screenshots until the window's rect shows exactly that part of the
// picture.
bool waitForPicture(const XSession& x, WindowId window, const QRect& rect, const QImage& picture) {
    // The same rectangle is cut from both images, so the picture has to be laid out like the whole
    // window.
    const QImage wanted = picture.copy(rect);
    return waitUntil(10s, [&] { return samePixels(x.screenshot(window).copy(rect), wanted); });
}

// The window's place once its slide-in has ended. The pointer goes onto the
// window first: a window manager that focuses under the pointer activates it
// then, which starts the slide-in.
std::optional<WindowInfo> settled(const XSession& x, WindowId window) {
    if (const auto info = x.windowInfo(window)) x.movePointer(info->geometry.left() + 5, info->geometry.top() + 5);
    std::optional<WindowInfo> last;
    waitUntil(10s, [&] {
        const auto now = x.windowInfo(window);
        // Two readings in a row must agree, about 300 ms apart. Tops of 700, 400, 154 and 154 end
        // the wait at the fourth reading; the first can't, as there is nothing yet to compare it
        // with.
        const bool still = now && last && now->geometry == last->geometry;
        last = now;
        if (!still) std::this_thread::sleep_for(300ms);
        return still;
    });
    // After a timeout this is simply the latest reading, possibly of a moving window, and it is
    // empty if the window is gone. Callers check for the empty case.
    return last;
}

// Making the image is slow, so it is built once and shared by the tests, which only read it. What
// a test extracts goes into its own dir.
class DiscImage : public ::testing::Test {
protected:
    // Stores why the image can't be used instead of reporting it here; SetUp() then skips or fails
    // each test with that reason.
    static void SetUpTestSuite() {
        for (const char* tool : {"xorriso", "jq", "patchelf"})
            if (!onPath(tool)) skipWhy_ = std::string(tool) + " is not installed";
        if (!skipWhy_.empty()) return;
        workDir_ = new TempDir("mendrix-disc-image");
        const auto made = runProcess(
            {std::string(MENDRIX_SOURCE_DIR) + "/scripts/make-disc", {"-p", MENDRIX_BINARY, kDemo.string(), image().string()}, {}, {}},
            120s);
        // An empty string stands for success. It is also empty when make-disc was not run for lack
        // of a tool, which is why SetUp() looks at skipWhy_ first.
        madeWhy_ = made.succeeded() ? ""
                                    : "make-disc failed (exit " + std::to_string(made.exitCode) + ", signal " +
                                          std::to_string(made.signal) + "): " + made.out + made.err;
    }
    static void TearDownTestSuite() {
        delete workDir_;
        workDir_ = nullptr;
    }
    void SetUp() override {
        if (!skipWhy_.empty()) GTEST_SKIP() << skipWhy_;
        ASSERT_TRUE(madeWhy_.empty()) << madeWhy_;
    }
    // Valid only while workDir_ exists, that is, once SetUpTestSuite() has found its tools.
    static fs::path image() { return workDir_->path() / "demo.iso"; }

    TempDir dir{"mendrix-disc-test"};

private:
    static inline TempDir* workDir_ = nullptr;
    static inline std::string skipWhy_, madeWhy_;
};

TEST_F(DiscImage, TheDiscsOwnProgramLoadsTheConfigurationAsTheBuildTreesDoes) {
    const fs::path medium = dir / "medium";
    // The osirrox option is what allows xorriso to copy files out of the image to the disk.
    const auto extracted = runProcess({"xorriso", {"-osirrox", "on", "-indev", image().string(), "-extract", "/", medium.string()}, {}, {}});
    ASSERT_TRUE(extracted.succeeded()) << extracted.err;
    const fs::path program = dir / "program";
    fs::create_directories(program);
    const auto unpacked = runProcess({"tar", {"-xzf", (medium / "mendrix-linux.tar.gz").string(), "-C", program.string()}, {}, {}});
    ASSERT_TRUE(unpacked.succeeded()) << unpacked.err;
    const std::string ini = (medium / "mendrix.ini").string();
    // With an empty DISPLAY the configuration has to be dumped without a screen. Both programs get
    // the same environment and the working folder "/", so their outputs can be compared.
    const std::map<std::string, std::string> headless{{"DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}, {"GSETTINGS_BACKEND", "memory"}};

    const auto own = runProcess({(program / "mendrix").string(), {"--dump-config", ini}, headless, "/"});
    const auto built = runProcess({MENDRIX_BINARY, {"--dump-config", ini}, headless, "/"});
    ASSERT_TRUE(own.succeeded()) << own.err;
    ASSERT_TRUE(built.succeeded()) << built.err;
    // With exceptions turned off, text that is not JSON gives a discarded value, so the next check
    // can print the output.
    const auto json = nlohmann::json::parse(own.out, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << own.out;
    EXPECT_EQ(json["MenuSettings"]["Program"], "Demo Disc");
    // Compares the complete output, so any difference between the packed program and the built one
    // shows, not just in the field above.
    EXPECT_EQ(own.out, built.out);
}

TEST_F(DiscImage, TheVolumeIsNamedAfterTheMenuAndHoldsTheProgramItsLibrariesAndTheAutostartFile) {
    const auto pvd = runProcess({"xorriso", {"-indev", image().string(), "-pvd_info"}, {}, {}});
    // The volume is named after the menu's Program, "Demo Disc", in capitals with an underscore
    // for the blank. Both output streams are searched, so it does not matter which one xorriso
    // reports on.
    EXPECT_NE((pvd.out + pvd.err).find("Volume Id    : DEMO_DISC\n"), std::string::npos) << pvd.out << pvd.err;
    const auto listing = runProcess({"xorriso", {"-indev", image().string(), "-find", "/", "-type", "f", "-name", "*", "-exec", "lsdl"}, {}, {}});
    ASSERT_TRUE(listing.succeeded()) << listing.err;
    // The listing puts names in quotes, so the closing quote in the pattern makes sure that the
    // name ends there.
    const size_t script = listing.out.find("/autorun.sh'");
    ASSERT_NE(script, std::string::npos) << listing.out;
    // Steps back to the start of the script's line and compares its first ten characters, the file
    // mode: readable and executable for everyone, writable for no one. If it is the first line,
    // rfind gives npos, and adding 1 wraps to 0, the start of the text.
    EXPECT_EQ(listing.out.compare(listing.out.rfind('\n', script) + 1, 10, "-r-xr-xr-x"), 0) << listing.out;
    EXPECT_NE(listing.out.find("/mendrix-linux.tar.gz'"), std::string::npos) << listing.out;

    const auto packed = dir / "linux.tar.gz";
    ASSERT_TRUE(runProcess({"xorriso", {"-osirrox", "on", "-indev", image().string(), "-extract", "/mendrix-linux.tar.gz", packed.string()}, {}, {}})
                    .succeeded());
    const auto contents = runProcess({"tar", {"-tvzf", packed.string()}, {}, {}});
    ASSERT_TRUE(contents.succeeded()) << contents.err;
    // tar's lines end with the name, so the blank before and the line break after pin down the
    // complete path.
    for (const char* file : {" mendrix-libs/libQt6Core.so.6\n", " mendrix-libs/plugins/platforms/libqxcb.so\n",
                             " mendrix-libs/libSDL2_mixer-2.0.so.0\n"})
        EXPECT_NE(contents.out.find(file), std::string::npos) << file << "\n" << contents.out;
    // The line break keeps this from matching the entries under mendrix-libs.
    const size_t program = contents.out.find(" mendrix\n");
    ASSERT_NE(program, std::string::npos);
    EXPECT_EQ(contents.out.compare(contents.out.rfind('\n', program) + 1, 10, "-rwxr-xr-x"), 0) << contents.out;
    // These have to come from the system the menu runs on, so they must not be packed. "/libGL"
    // has no ending and thus rules out every packed name that begins that way.
    for (const char* system : {"/libc.so.6\n", "/libX11.so.6\n", "/libGL", "/libfontconfig.so.1\n"})
        EXPECT_EQ(contents.out.find(std::string(" mendrix-libs") + system), std::string::npos) << system;
}

// A Debian 12 system of its own, with an X server and a window manager and
// none of the menu's libraries, started by the autostart file as a desktop
// would.
TEST_F(DiscImage, TheMenuStartsThroughItsAutostartFileOnABareSystem) {
    if (::geteuid() != 0) GTEST_SKIP() << "a system root needs root";
    for (const char* tool : {"debootstrap", "unshare", "chroot", "fuseiso", "fusermount"})
        if (!onPath(tool)) GTEST_SKIP() << tool << " is not installed";
    if (const std::string missing = XSession::missingTools(); !missing.empty()) GTEST_SKIP() << missing;
    // Tries a mount namespace with a command that does nothing, as being root does not guarantee
    // that one may be created.
    if (!runProcess({"unshare", {"--mount", "true"}, {}, {}}).succeeded()) GTEST_SKIP() << "mount namespaces are not allowed here";
    if (!fs::exists("/dev/fuse")) GTEST_SKIP() << "no /dev/fuse: FUSE mounts are not allowed here";
    // The generous limit leaves time for setting up a whole system root. The script prints the
    // root's path, and only the first line of its output is used.
    const auto built = runProcess({kMinimalRoot, {"path"}, {}, {}}, 280s);
    ASSERT_TRUE(built.succeeded()) << built.err;
    const fs::path root = built.out.substr(0, built.out.find('\n'));
    // Checks the premise: if the root already had these libraries, a menu that starts would not
    // show that the disc brings its own.
    for (const char* library : {"libQt6Core.so.6", "libSDL2-2.0.so.0", "libgio-2.0.so.0", "libjpeg.so.62"})
        ASSERT_FALSE(fs::exists(root / "usr/lib/x86_64-linux-gnu" / library)) << library << " is on the bare system";

    XSession x({}, root);
    ChildProcess menu({kMinimalRoot, {"run", root.string(), "--disc", image().string(), "--", "sh", "/media/cdrom/autorun.sh"},
                       {{"DISPLAY", x.display()}}, "/"});
    const auto window = x.findWindowByName("Demo Disc", 60s);
    ASSERT_TRUE(window) << "the menu did not show its window\n" << menu.err();
    const auto info = settled(x, *window);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->geometry.size(), QSize(640, 460));

    const QImage over(QString::fromStdString((kDemo / "over.bmp").string()));
    const QPoint centre = info->geometry.topLeft() + kInstallButton.center();
    // The button's centre is at (123, 133) in the window. 60 pixels lower is y 193, below the
    // button's last row at 155, so the second move enters the button from outside.
    x.movePointer(centre.x(), centre.y() + 60);
    x.movePointer(centre.x(), centre.y());
    EXPECT_TRUE(waitForPicture(x, *window, kInstallButton, over)) << "hovering did not light the button\n" << menu.err();
    menu.stop();
}

TEST_F(DiscImage, EjectFromTheRunningMenuUnmountsTheImageAndTheMenuCloses) {
    if (const std::string missing = XSession::missingTools(); !missing.empty()) GTEST_SKIP() << missing;
    if (const std::string missing = IsoMount::missingTools(); !missing.empty()) GTEST_SKIP() << missing;
    IsoMount mount;
    // The return value is the reason for a failure, and an empty one means the image is mounted.
    if (const std::string why = mount.mountImage(image()); !why.empty()) GTEST_SKIP() << why;
    const fs::path cdrom = mount.dir();
    const fs::path runtime = dir / "runtime";
    fs::create_directories(runtime);

    XSession x;
    // The runtime folder belongs to this test alone, so that what the program leaves there can be
    // checked at the end. The dummy audio driver makes SDL run without sound hardware.
    auto menu = x.start({"sh", {(cdrom / "autorun.sh").string()}, {{"SDL_AUDIODRIVER", "dummy"}, {"XDG_RUNTIME_DIR", runtime.string()}}, "/"});
    const auto window = x.findWindowByName("Demo Disc", 30s);
    ASSERT_TRUE(window) << "the menu did not show its window\n" << menu->err();
    const auto info = settled(x, *window);
    ASSERT_TRUE(info);
    const QImage over(QString::fromStdString((kDemo / "over.bmp").string()));
    // It works in the disc's folder, as the configuration's names are relative to it.
    EXPECT_EQ(usersOf(cdrom, false), std::vector<std::string>{}) << "the running menu keeps a file of the disc open";

    const QPoint eject = info->geometry.topLeft() + kEjectButton.center();
    // The centre is at y 349 in the window, so the first stop at y 289 is above the button's top
    // edge at 328.
    x.movePointer(eject.x(), eject.y() - 60);
    x.movePointer(eject.x(), eject.y());
    // Has to succeed before the click, as it shows that the menu has the pointer on the eject
    // button.
    ASSERT_TRUE(waitForPicture(x, *window, kEjectButton, over));
    x.click();

    EXPECT_TRUE(menu->waitForExit(60s)) << "the menu stayed after its disc went away";
    EXPECT_EQ(menu->result().exitCode, 0) << menu->err();
    // Polled because the unmount may finish only after the menu has exited.
    EXPECT_TRUE(waitUntil(10s, [&] { return !IsoMount::mounted(cdrom); })) << "the image is still mounted";
    // Working folders count this time: after the menu has gone, no process may even stand in the
    // disc's folder.
    EXPECT_EQ(usersOf(cdrom, true), std::vector<std::string>{});
    for (const auto& entry : fs::directory_iterator(runtime))
        EXPECT_NE(entry.path().filename().string().rfind("mendrix.", 0), 0) << "the program's copy was left behind";
}

}  // namespace
}  // namespace mendrix::test
