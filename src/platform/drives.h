// The volume the configuration lies on: its kind, its eject, its removal.
#pragma once

#include <functional>
#include <string>

namespace mendrix {

struct VolumeInfo {
    std::string mountPoint;  // "/" when nothing better is known
    bool optical = false;    // iso9660 or udf, or an optical drive
};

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
