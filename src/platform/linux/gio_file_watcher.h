// File-change notices through GIO's file monitors (inotify on Linux).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/file_watcher.h"

typedef struct _GFileMonitor GFileMonitor;

namespace mendrix::linux_platform {

// Needs the GLib main context to run, as Qt's event loop does on Linux.
class GioFileWatcher : public FileWatcher {
public:
    GioFileWatcher() = default;
    ~GioFileWatcher() override;
    GioFileWatcher(const GioFileWatcher&) = delete;
    GioFileWatcher& operator=(const GioFileWatcher&) = delete;

    void watch(const std::vector<std::string>& paths, std::function<void()> changed) override;

    // Called by the monitors and the settle timer.
    void noticeChange();
    void settle();

private:
    void clear();

    std::vector<GFileMonitor*> monitors_;
    std::function<void()> changed_;
    unsigned settleTimer_ = 0;
};

}  // namespace mendrix::linux_platform
