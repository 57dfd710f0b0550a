/*
 * Watches files by their folders on a worker thread and reports changes on the thread that called
 * watch(). watch() ends the previous worker, starts watchFolders and blocks until its first
 * requests are out. The worker groups the paths by folder, keeps a request open per folder and
 * posts a message when a listed name changes. The window restarts a timer on such a message, and
 * when the timer runs out settle() calls the callback. Worker and window share only event handles,
 * the window handle and a generation number, so the callback needs no lock.
 */
#include "platform/win32/win32_file_watcher.h"

#include <algorithm>
#include <memory>

#include "platform/win32/wide_string.h"

namespace mendrix::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"MendrixFileWatch";
constexpr UINT kChangeMessage = WM_APP + 1;
constexpr UINT_PTR kSettleTimer = 1;
// Editors save in bursts (write, rename, attributes): one notice per burst.
constexpr UINT kSettleMilliseconds = 150;
constexpr DWORD kChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_SIZE |
                           FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_CREATION;

// Ignores case, as Windows file names do. The length is passed because the name in a change notice
// has no closing null.
bool sameName(const std::wstring& a, const wchar_t* b, size_t bLength) {
    return CompareStringOrdinal(a.data(), int(a.size()), b, int(bLength), TRUE) == CSTR_EQUAL;
}

bool folderExists(const std::wstring& folder) {
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// "D:" is the drive's current folder, "D:\" its root.
std::wstring parentOf(const std::wstring& path, std::wstring& name) {
    // "D:\a\b" gives "D:\a" with name "b", and "D:\a" gives "D:\" with name "a". Without a
    // backslash the result is empty and `name` keeps its old value.
    const size_t cut = path.find_last_of(L'\\');
    if (cut == std::wstring::npos) return {};
    name = path.substr(cut + 1);
    std::wstring folder = path.substr(0, cut);
    if (folder.size() == 2 && folder[1] == L':') folder += L'\\';
    return folder;
}

// A folder and the names in it whose change is reported; a name that
// `appears` leads to a watched file's folder not made yet, and its coming
// means watching again from the start.
struct Folder {
    std::wstring path;
    std::vector<std::wstring> names;
    bool appears = false;
};

std::vector<Folder> foldersOf(const std::vector<std::wstring>& paths) {
    std::vector<Folder> folders;
    for (const std::wstring& path : paths) {
        std::wstring name;
        std::wstring folder = parentOf(path, name);
        bool appears = false;
        // For "D:\a\b\c.txt" where only "D:\a" exists, one step up leaves folder "D:\a" and name
        // "b", so the making of "b" is what gets noticed.
        while (!folder.empty() && !folderExists(folder)) {
            folder = parentOf(folder, name);
            appears = true;
        }
        if (folder.empty() || name.empty()) continue;
        // Files of one folder share an entry and so a single request. One name still to appear is
        // enough to mark the whole entry.
        auto same = std::find_if(folders.begin(), folders.end(), [&](const Folder& f) {
            return sameName(f.path, folder.data(), folder.size());
        });
        if (same == folders.end()) same = folders.insert(folders.end(), Folder{folder, {}, false});
        same->names.push_back(name);
        same->appears = same->appears || appears;
    }
    // One wait covers them: the stop event and a notice per folder.
    if (folders.size() > MAXIMUM_WAIT_OBJECTS - 1) folders.resize(MAXIMUM_WAIT_OBJECTS - 1);
    return folders;
}

// One folder's outstanding request for change notices.
class FolderWatch {
public:
    explicit FolderWatch(Folder folder) : folder_(std::move(folder)) {
        done_.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder, and
        // FILE_FLAG_OVERLAPPED lets the request wait in the background. If the open fails, ask()
        // leaves `asking_` false and the worker does not wait on this folder.
        handle_ = CreateFileW(folder_.path.c_str(), FILE_LIST_DIRECTORY,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
        ask();
    }
    ~FolderWatch() {
        // The system may write to `buffer_` and `done_` until the cancelled request has finished,
        // so this waits for that before the members are freed.
        if (asking_) {
            CancelIoEx(handle_, &done_);
            DWORD ignored = 0;
            GetOverlappedResult(handle_, &done_, &ignored, TRUE);
        }
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
        if (done_.hEvent) CloseHandle(done_.hEvent);
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    bool asking() const { return asking_; }
    HANDLE event() const { return done_.hEvent; }
    bool appears() const { return folder_.appears; }

    // After the event: whether a watched name changed; asks again.
    bool answered() {
        DWORD size = 0;
        asking_ = false;
        const bool read = GetOverlappedResult(handle_, &done_, &size, FALSE);
        // No list (too many changes for the buffer) or a folder gone: anything may have changed.
        bool changed = !read || size == 0;
        // The notices are chained by byte offsets, and an offset of zero marks the last.
        // FileNameLength counts bytes: 10 bytes are a name of 5 characters.
        for (DWORD at = 0; read && !changed && at < size;) {
            const auto* entry = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(bytes() + at);
            for (const std::wstring& name : folder_.names)
                changed = changed || sameName(name, entry->FileName, entry->FileNameLength / sizeof(wchar_t));
            if (!entry->NextEntryOffset) break;
            at += entry->NextEntryOffset;
        }
        // Comes after the list has been read, because the new request reuses the same buffer.
        ask();
        return changed;
    }

private:
    void ask() {
        ResetEvent(done_.hEvent);
        // True means the request is queued, not answered. FALSE in the call leaves subfolders out,
        // so only the folder's direct entries are reported.
        asking_ = handle_ != INVALID_HANDLE_VALUE && done_.hEvent &&
                  ReadDirectoryChangesW(handle_, buffer_.get(), kBufferSize, FALSE, kChanges, nullptr, &done_, nullptr);
    }

    const char* bytes() const { return reinterpret_cast<const char*>(buffer_.get()); }

    static constexpr DWORD kBufferSize = 16384;
    Folder folder_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    OVERLAPPED done_{};
    bool asking_ = false;
    // DWORD-aligned, as the notices are.
    std::unique_ptr<DWORD[]> buffer_ = std::make_unique<DWORD[]>(kBufferSize / sizeof(DWORD));
};

// Sets `armed` once the first requests are out: a change after that is seen.
void watchFolders(const std::vector<std::wstring>& paths, HANDLE stop, HANDLE armed, HWND window,
                  WPARAM generation) {
    while (true) {
        // Each round starts from the paths again, as folders may have come or gone; leaving the
        // round cancels the old requests.
        std::vector<std::unique_ptr<FolderWatch>> watches;
        for (Folder& folder : foldersOf(paths)) watches.push_back(std::make_unique<FolderWatch>(std::move(folder)));
        if (armed) SetEvent(armed);
        // The watcher closes it once set.
        armed = nullptr;
        bool again = false;
        while (!again) {
            // The stop event is at index 0, so the event at index 2 belongs to waiting[1]. When
            // several are set the lowest index is returned, so stopping goes before changes.
            std::vector<HANDLE> events{stop};
            std::vector<FolderWatch*> waiting;
            for (auto& w : watches)
                if (w->asking()) {
                    events.push_back(w->event());
                    waiting.push_back(w.get());
                }
            const DWORD which = WaitForMultipleObjects(DWORD(events.size()), events.data(), FALSE, INFINITE);
            // The second test also catches a failed wait, whose code is far above the count, and
            // ends the thread.
            if (which == WAIT_OBJECT_0 || which >= WAIT_OBJECT_0 + events.size()) return;
            FolderWatch& answered = *waiting[which - WAIT_OBJECT_0 - 1];
            if (!answered.answered()) continue;
            PostMessageW(window, kChangeMessage, generation, 0);
            // A missing folder may now exist, or a folder may be gone and its new request refused.
            // Either way the set of folders has to be worked out anew.
            again = answered.appears() || !answered.asking();
        }
    }
}

}  // namespace

Win32FileWatcher::~Win32FileWatcher() { stop(); }

// The worker must have ended before its stop event is closed, since it waits on that handle.
// Killing the timer drops a report still pending from the old watch. Calling this with nothing
// watched is harmless.
void Win32FileWatcher::stop() {
    if (worker_.joinable()) {
        SetEvent(stopEvent_);
        worker_.join();
    }
    if (stopEvent_) CloseHandle(stopEvent_);
    stopEvent_ = nullptr;
    if (hwnd()) KillTimer(hwnd(), kSettleTimer);
}

void Win32FileWatcher::watch(const std::vector<std::string>& paths, std::function<void()> changed) {
    stop();
    ++generation_;
    changed_ = std::move(changed);
    if (paths.empty()) return;
    // A message-only window, made on the first watch with paths and kept for later ones.
    if (!hwnd()) create(WindowClass{kWindowClass}, 0, 0, L"", {}, HWND_MESSAGE);
    stopEvent_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!hwnd() || !stopEvent_) return;
    std::vector<std::wstring> widePaths;
    for (const std::string& path : paths) {
        std::wstring wide = Widen(path);
        // parentOf splits at backslashes alone, so forward slashes must be gone before the worker
        // starts.
        std::replace(wide.begin(), wide.end(), L'/', L'\\');
        widePaths.push_back(std::move(wide));
    }
    const HANDLE armed = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!armed) return;
    worker_ = std::thread(watchFolders, std::move(widePaths), stopEvent_, armed, hwnd(), generation_);
    WaitForSingleObject(armed, INFINITE);
    CloseHandle(armed);
}

LRESULT Win32FileWatcher::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kChangeMessage) {
        noticeChange(wParam);
        return 0;
    }
    if (message == WM_TIMER && wParam == kSettleTimer) {
        settle();
        return 0;
    }
    return NativeWindow::handleMessage(message, wParam, lParam);
}

void Win32FileWatcher::noticeChange(WPARAM generation) {
    // Starting the timer again puts the report off until the burst is over.
    if (generation == generation_) SetTimer(hwnd(), kSettleTimer, kSettleMilliseconds, nullptr);
}

void Win32FileWatcher::settle() {
    // A Windows timer repeats until killed, and one burst should give one report.
    KillTimer(hwnd(), kSettleTimer);
    if (!changed_) return;
    // The callback may call watch(), which replaces `changed_`; the copy keeps the running
    // function alive.
    const auto changed = changed_;
    changed();
}

}  // namespace mendrix::win32
