// Notices that files changed, from the system's own file-change events.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mendrix {

class FileWatcher {
public:
    virtual ~FileWatcher() = default;
    // Watches these full paths, replacing what was watched before (an empty
    // list stops watching). `changed` runs on the GUI thread once a burst of
    // changes has settled: a file written, made, removed or renamed, also one
    // that does not exist yet.
    virtual void watch(const std::vector<std::string>& paths, std::function<void()> changed) = 0;
};

}  // namespace mendrix
