// The file-system queries of platform/file_system.h on the wide Windows
// APIs: names are UTF-8 here and UTF-16 at the API, so no code page garbles
// them. Windows matches names without regard to case by itself.
#include "platform/file_system.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>

#include "platform/win32/wide_string.h"

#undef SetCurrentDirectory

namespace mendrix {

using win32::Narrow;
using win32::Widen;

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

std::string backslashes(std::string s) {
    std::replace(s.begin(), s.end(), '/', '\\');
    return s;
}

// Names that need no base folder: "C:\x", "C:x", "\x" and "\\server\x".
bool isRooted(const std::string& s) {
    return (!s.empty() && isSeparator(s[0])) || (s.size() >= 2 && s[1] == ':');
}

// Closes the handle on leaving scope. INVALID_HANDLE_VALUE stands for no file, as CreateFileW
// returns that on failure and not null.
struct Handle {
    HANDLE h;
    ~Handle() {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};

// An open file on a disk, never a device such as NUL or COM1 nor a folder.
HANDLE openRegularFile(const std::string& name, DWORD access) {
    // The three share flags let the open succeed while another program is writing, renaming or
    // deleting the file.
    const HANDLE h = CreateFileW(Widen(backslashes(name)).c_str(), access,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return h;
    BY_HANDLE_FILE_INFORMATION info;
    // A device name can open without error, so the kind is asked of the open handle. A rejected
    // handle is closed here; a valid one that is returned belongs to the caller.
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(h);
        return INVALID_HANDLE_VALUE;
    }
    return h;
}

}  // namespace

// Only the slashes change: a relative name stays relative, and the file need not exist.
std::string ResolvePath(const std::string& name) { return backslashes(name); }

bool RegularFileExists(const std::string& name) {
    if (name.empty()) return false;
    // The attribute query turns away missing names and folders before anything is opened. The open
    // that follows rules out devices; its access of 0 asks for no read right, so a file that may
    // not be read still counts as existing.
    const DWORD attributes = GetFileAttributesW(Widen(backslashes(name)).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
    Handle file{openRegularFile(name, 0)};
    return file.h != INVALID_HANDLE_VALUE;
}

// Text work that does not need the file to exist: "sub/../x.txt" with base "D:/app" becomes
// "D:\app\sub\..\x.txt", which Windows then folds to "D:\app\x.txt". An empty base means the
// current folder, and a rooted name ignores the base.
std::string ExpandFullPath(const std::string& name, const std::string& base) {
    std::string path = backslashes(name);
    if (!isRooted(path)) {
        const std::string root = base.empty() ? CurrentDirectory() : backslashes(base);
        path = root + (root.empty() || root.back() == '\\' ? "" : "\\") + path;
    }
    const std::wstring wide = Widen(path);
    // Without a buffer the call returns the length with the closing null, with one the length
    // without it: 5 and then 4 for "C:\a". The resize below therefore drops the null from the
    // string.
    const DWORD n = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (n == 0) return path;
    std::wstring full(n, L'\0');
    const DWORD written = GetFullPathNameW(wide.c_str(), n, full.data(), nullptr);
    full.resize(written);
    return Narrow(full);
}

// "C:\a\b.txt" gives "C:\a", "C:\b.txt" gives "C:\", "C:b.txt" gives "C:" and a bare "b.txt" gives
// an empty string.
std::string ExtractFileDir(const std::string& path) {
    const size_t cut = path.find_last_of("/\\:");
    if (cut == std::string::npos) return "";
    // A drive's root keeps its separator: "C:\" is a folder, "C:" is not.
    if (path[cut] == ':' || cut == 0 || path[cut - 1] == ':') return path.substr(0, cut + 1);
    return path.substr(0, cut);
}

std::string IncludeTrailingPathDelimiter(const std::string& dir) {
    return !dir.empty() && (dir.back() == '\\' || dir.back() == '/') ? dir : dir + "\\";
}

std::string ExtractFileExt(const std::string& path) {
    const size_t cut = path.find_last_of("/\\:");
    const size_t dot = path.find_last_of('.');
    // A dot before the last separator belongs to a folder: in "a.b\c" the dot is at 1 and the cut
    // at 3, so there is no extension. Otherwise the result keeps its dot, ".gz" for "x.tar.gz".
    if (dot == std::string::npos || (cut != std::string::npos && dot < cut)) return "";
    return path.substr(dot);
}

std::string CurrentDirectory() {
    const DWORD n = GetCurrentDirectoryW(0, nullptr);
    std::wstring dir(n, L'\0');
    dir.resize(GetCurrentDirectoryW(n, dir.data()));
    return Narrow(dir);
}

// windows.h defines this name as a macro, which would rename the function to SetCurrentDirectoryW
// without the #undef above. The current folder belongs to the whole process, so a change affects
// relative names on other threads too.
bool SetCurrentDirectory(const std::string& path) {
    return !path.empty() && SetCurrentDirectoryW(Widen(backslashes(path)).c_str());
}

// The mutex is recursive so that a thread already holding the lock can call ReadFileBytes, which
// takes it again, without blocking itself. The turn ends when the returned lock is destroyed.
std::unique_lock<std::recursive_mutex> HoldDiscStream() {
    static std::recursive_mutex stream;
    return std::unique_lock<std::recursive_mutex>(stream);
}

// Reads at most `limit` bytes and cuts a longer file there without an error. An empty file gives
// an empty string, while a name that cannot be opened or a failed read gives nullopt.
std::optional<std::string> ReadFileBytes(const std::string& name, size_t limit) {
    if (name.empty()) return std::nullopt;
    const auto turn = HoldDiscStream();
    Handle file{openRegularFile(name, GENERIC_READ)};
    if (file.h == INVALID_HANDLE_VALUE) return std::nullopt;
    // One large request where the size is known: on a slow medium every
    // request costs a round trip. One byte more sees a file that grew.
    LARGE_INTEGER size{};
    GetFileSizeEx(file.h, &size);
    // For a file of 10000 bytes under a larger limit the buffer has 10001: the first read brings
    // 10000, and the next brings 0 and ends the loop without growing the buffer.
    std::string bytes(std::min<size_t>(limit, size_t(size.QuadPart) + 1), '\0');
    size_t have = 0;
    while (have < limit) {
        // Since `have` is below `limit`, a full buffer grows here by at least one byte. The
        // request below is thus never for zero bytes, and a count of zero can be taken as the end
        // of the file.
        if (have == bytes.size()) bytes.resize(std::min(limit, have * 2 + 65536));
        DWORD n = 0;
        // ReadFile takes a 32-bit count, so one request is capped at 1 GiB and the loop fetches
        // the rest.
        const DWORD want = DWORD(std::min<size_t>(bytes.size() - have, 1u << 30));
        if (!ReadFile(file.h, bytes.data() + have, want, &n, nullptr)) return std::nullopt;
        if (n == 0) break;
        have += n;
    }
    bytes.resize(have);
    return bytes;
}

FilePtr OpenFile(const std::string& name, const char* mode) {
    if (name.empty()) return nullptr;
    return FilePtr(_wfopen(Widen(backslashes(name)).c_str(), Widen(mode).c_str()));
}

// Returns an empty string on success and the error text otherwise. Mode "wb" empties an existing
// file on opening, so its old content is gone even if the write then fails.
std::string WriteFileBytes(const std::string& name, const std::string& bytes) {
    FilePtr out(name.empty() ? nullptr : _wfopen(Widen(backslashes(name)).c_str(), L"wb"));
    if (!out) return "cannot open the file for writing";
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size();
    // Closing flushes buffered bytes, so a full disk may show only here. fclose stands before `ok`
    // so that it runs after a failed write too, and release() keeps FilePtr from closing the
    // stream again.
    ok = std::fclose(out.release()) == 0 && ok;
    return ok ? std::string() : "write failed";
}

PathKind KindOfPath(const std::string& name) {
    if (name.empty()) return PathKind::None;
    const DWORD attributes = GetFileAttributesW(Widen(backslashes(name)).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::None;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return PathKind::Folder;
    return (attributes & FILE_ATTRIBUTE_DEVICE) ? PathKind::Other : PathKind::File;
}

// Works from attributes without opening the file, and gives a stamp for a folder as well.
std::optional<FileStamp> StampOf(const std::string& name) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (name.empty() || !GetFileAttributesExW(Widen(backslashes(name)).c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    const uint64_t ticks = (uint64_t(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
    return FileStamp{(uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow, int64_t(ticks) * 100};
}

// Compares the files themselves and not their spelling, so two hard links to one file match. An
// error counts as not the same.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::equivalent(Widen(a), Widen(b), ec) && !ec;
}

// Unlike ExpandFullPath this needs an existing path and resolves links on the way; failure gives
// an empty string.
std::string CanonicalPath(const std::string& name) {
    std::error_code ec;
    const auto path = std::filesystem::canonical(Widen(backslashes(name)), ec);
    return ec ? std::string() : Narrow(path.wstring());
}

std::string ExtractFileName(const std::string& path) {
    const size_t cut = path.find_last_of("/\\:");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Compares the text alone and does not look at the disk: "D:\a\b\c" from "D:\a\x" is "..\b\c".
// Paths on different drives give an empty string.
std::string RelativePath(const std::string& path, const std::string& base) {
    return Narrow(std::filesystem::path(Widen(backslashes(path))).lexically_relative(Widen(backslashes(base))).wstring());
}

std::string ExecutableDirectory() {
    std::wstring path(MAX_PATH, L'\0');
    // A return equal to the buffer size means the path was cut off, so the buffer doubles from 260
    // to 520 and so on until it fits.
    DWORD n;
    while ((n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()))) == path.size()) path.resize(path.size() * 2);
    path.resize(n);
    return Narrow(path.substr(0, path.find_last_of(L"\\/")));
}

std::string SystemRootDirectory() {
    wchar_t dir[MAX_PATH];
    const UINT n = GetWindowsDirectoryW(dir, MAX_PATH);
    // The first three characters of "C:\Windows" are the drive's root, which is the result. A
    // count of MAX_PATH or more means the buffer was too small, and the fallback is used.
    return n >= 3 && n < MAX_PATH ? Narrow(std::wstring(dir, 3)) : "C:\\";
}

}  // namespace mendrix
