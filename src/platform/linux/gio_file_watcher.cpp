/*
 * Turns bursts of file events into single calls of one callback. watch replaces the earlier
 * monitors and callback, onChanged picks the events that matter, and noticeChange restarts a timer
 * whose expiry leads to settle and the callback.
 */
#include "platform/linux/gio_file_watcher.h"

#include <gio/gio.h>

namespace mendrix::linux_platform {

namespace {

// Editors save in bursts (write, rename, attributes): one notice per burst.
constexpr unsigned kSettleMilliseconds = 150;

void onChanged(GFileMonitor*, GFile*, GFile*, GFileMonitorEvent event, gpointer self) {
    switch (event) {
        case G_FILE_MONITOR_EVENT_CHANGES_DONE_HINT:
        case G_FILE_MONITOR_EVENT_CREATED:
        case G_FILE_MONITOR_EVENT_DELETED:
        case G_FILE_MONITOR_EVENT_RENAMED:
        case G_FILE_MONITOR_EVENT_MOVED_IN:
        case G_FILE_MONITOR_EVENT_MOVED_OUT:
            static_cast<GioFileWatcher*>(self)->noticeChange();
            break;
        // Attribute changes and the raw writes before a changes-done hint do not restart the
        // timer.
        default:
            break;
    }
}

gboolean onSettled(gpointer self) {
    static_cast<GioFileWatcher*>(self)->settle();
    return G_SOURCE_REMOVE;
}

}  // namespace

GioFileWatcher::~GioFileWatcher() { clear(); }

void GioFileWatcher::clear() {
    // Handlers and timer both carry a bare pointer to this object, so both must be gone before it
    // is destroyed.
    for (GFileMonitor* monitor : monitors_) {
        g_signal_handlers_disconnect_by_data(monitor, this);
        g_file_monitor_cancel(monitor);
        g_object_unref(monitor);
    }
    monitors_.clear();
    if (settleTimer_) g_source_remove(settleTimer_);
    settleTimer_ = 0;
}

void GioFileWatcher::watch(const std::vector<std::string>& paths, std::function<void()> changed) {
    clear();
    changed_ = std::move(changed);
    for (const std::string& path : paths) {
        GFile* file = g_file_new_for_path(path.c_str());
        GFileMonitor* monitor = g_file_monitor_file(file, G_FILE_MONITOR_WATCH_MOVES, nullptr, nullptr);
        g_object_unref(file);
        // A path that cannot be monitored is skipped; the others are still watched.
        if (!monitor) continue;
        g_signal_connect(monitor, "changed", G_CALLBACK(onChanged), this);
        monitors_.push_back(monitor);
    }
}

void GioFileWatcher::noticeChange() {
    // Events at 0, 100 and 200 ms therefore give one call, at about 350 ms.
    if (settleTimer_) g_source_remove(settleTimer_);
    settleTimer_ = g_timeout_add(kSettleMilliseconds, onSettled, this);
}

void GioFileWatcher::settle() {
    // The timer source ends when onSettled returns, so its id must not remain for a later removal.
    settleTimer_ = 0;
    if (changed_) changed_();
}

}  // namespace mendrix::linux_platform
