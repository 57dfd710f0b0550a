// An ISO 9660 image mounted through fuseiso: a disc as a desktop mounts it.
// The mount goes away with the object, and with the test program itself if
// that dies: fuseiso runs in the foreground as a child that is told to stop
// (and so unmounts) when its parent is gone.
#pragma once

#include "child_process.h"
#include "temp_dir.h"

#include <filesystem>
#include <memory>
#include <string>

namespace mendrix::test {

class IsoMount {
public:
    // Empty when the tools are installed; otherwise what is missing.
    static std::string missingTools();
    // Whether a fuseiso file system is mounted on dir.
    static bool mounted(const std::filesystem::path& dir);

    IsoMount() = default;
    ~IsoMount();
    IsoMount(const IsoMount&) = delete;
    IsoMount& operator=(const IsoMount&) = delete;

    // Makes an image of the folder and mounts it. Empty text on success;
    // otherwise why it could not, for a GTEST_SKIP message.
    std::string mountFolder(const std::filesystem::path& folder);
    std::string mountImage(const std::filesystem::path& image);
    // The disc taken out: unmounted at once, even while a program still uses it.
    void takeOut();
    std::filesystem::path dir() const { return temp_ / "mnt"; }

private:
    void unmount();

    TempDir temp_{"mendrix-iso"};
    std::unique_ptr<ChildProcess> fuseiso_;
};

}  // namespace mendrix::test
