// File-change notices through the folders' change notices (ReadDirectoryChangesW).
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_watcher.h"
#include "platform/win32/native_window.h"

namespace mendrix::win32 {

// A worker thread waits on the change notices of each watched file's
// folder, or for a file in a folder not made yet, of the nearest folder
// that exists; it tells the GUI thread through a hidden window of the
// watcher's own, which reports once no change has come for a moment. Made
// and used on the GUI thread. Up to 63 folders are watched.
class Win32FileWatcher : public FileWatcher, private NativeWindow {
public:
    Win32FileWatcher() = default;
    ~Win32FileWatcher() override;
    Win32FileWatcher(const Win32FileWatcher&) = delete;
    Win32FileWatcher& operator=(const Win32FileWatcher&) = delete;

    void watch(const std::vector<std::string>& paths, std::function<void()> changed) override;

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void noticeChange(WPARAM generation);
    void settle();
    void stop();

    std::function<void()> changed_;
    // Notices the worker of an earlier watch posted are not reported.
    WPARAM generation_ = 0;
    HANDLE stopEvent_ = nullptr;
    std::thread worker_;
};

}  // namespace mendrix::win32
