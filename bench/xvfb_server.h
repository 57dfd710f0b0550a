// A private Xvfb server for the benchmark, without a window manager.
#pragma once

#include <memory>
#include <string>

#include "child_process.h"

namespace mendrix::bench {

class XvfbServer {
public:
    // Throws std::runtime_error when Xvfb does not come up.
    XvfbServer(int width, int height, const std::string& logFile);
    const std::string& display() const { return display_; }

private:
    std::unique_ptr<Child> server_;
    std::string display_;
};

}  // namespace mendrix::bench
