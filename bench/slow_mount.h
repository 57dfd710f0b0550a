// A folder served through bench-slow-medium for as long as this object
// lives: mounted on construction, unmounted and its server stopped on
// destruction, also when the bench fails.
#pragma once

#include <memory>
#include <string>

#include "child_process.h"

namespace mendrix::bench {

// What the medium served since a point in its log.
struct MediumReads {
    long requests = 0;
    long accesses = 0;  // requests that did not continue the one before
    double megabytes = 0;
};

class SlowMount {
public:
    // Why no FUSE file system can be mounted here; empty when one can.
    static std::string Unavailable();

    // `preset` is cd24 or usb2. Throws std::runtime_error when the mount
    // does not appear.
    SlowMount(const std::string& server, const std::string& preset, const std::string& source,
              const std::string& mountPoint, const std::string& logFile);
    ~SlowMount();
    SlowMount(const SlowMount&) = delete;
    SlowMount& operator=(const SlowMount&) = delete;

    const std::string& mountPoint() const { return mountPoint_; }
    // Where the log ends now; pass it to ReadsSince after a run.
    long logMark() const;
    MediumReads readsSince(long mark) const;

private:
    std::string mountPoint_, logFile_;
    std::unique_ptr<Child> server_;
};

}  // namespace mendrix::bench
