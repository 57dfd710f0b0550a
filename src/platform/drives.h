// The volume the configuration lies on: its kind, its eject, its removal.
#pragma once

#include <functional>
#include <string>

namespace mendrix {

// `mountPoint` is what the system calls the disc drive, and a button's file
// name written "\setup.exe" is joined to it as it stands. So it never ends
// in a separator: the folder the volume is mounted on ("/media/cdrom"), or
// on Windows the drive itself ("D:", not "D:\"). Only the root of a Linux
// file tree is "/" (a joined "/\setup.exe" still names "/setup.exe").
struct VolumeInfo {
    std::string mountPoint;  // the root of the file tree when nothing better is known
    bool optical = false;    // a CD or DVD: iso9660 or udf, or an optical drive
};

// Every path is UTF-8 and full. Nothing here changes the current directory:
// the caller leaves the volume before asking for an eject.
class Drives {
public:
    virtual ~Drives() = default;
    virtual VolumeInfo volumeOf(const std::string& path) = 0;
    // Ejects the drive behind the mount; silent on any failure.
    virtual void eject(const std::string& mountPoint) = 0;
    // Calls onGone on the GUI thread once the mount has gone away.
    virtual void watchRemoval(const std::string& mountPoint, std::function<void()> onGone) = 0;
};

}  // namespace mendrix
