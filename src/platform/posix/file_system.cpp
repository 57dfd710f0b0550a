/*
 * Finds, reads and writes files whose names may be spelled the Windows way, with backslashes and
 * in any case. ResolvePath turns such a name into one that exists where it can, and the functions
 * that read, open or enter a path go through it; WriteFileBytes, KindOfPath and StampOf take the
 * name exactly as given. Other helpers only cut or join the text of a path. ReadFileBytes holds
 * the process-wide lock of HoldDiscStream while it works.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace mendrix {

namespace {

std::string slashes(std::string s) {
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

// Folds A-Z, and the Latin-1 capitals U+00C0 to U+00DE (but U+00D7) written
// in UTF-8, which Windows file systems also match without regard to case.
bool sameIgnoringCase(const std::string& a, const std::string& b) {
    // Folding never changes the number of bytes, so names of different size cannot match, and b[i]
    // stays in range below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x += 32;
        if (y >= 'A' && y <= 'Z') y += 32;
        if (x == y) continue;
        // Second byte of a two-byte sequence after lead byte C3: 0x80-0x9E
        // are the capitals, 0xA0-0xBE their small letters.
        if (i == 0 || static_cast<unsigned char>(a[i - 1]) != 0xC3 ||
            static_cast<unsigned char>(b[i - 1]) != 0xC3)
            return false;
        // É is C3 89 and é is C3 A9, which is 32 more. 0x97 is the multiplication sign, which has
        // no small letter.
        auto small = [](unsigned char c) { return (c >= 0x80 && c <= 0x9E && c != 0x97) ? c + 32 : c; };
        if (small(x) != small(y)) return false;
    }
    return true;
}

// An empty path means the current directory. stat follows links, so a link to nothing counts as
// missing.
bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.empty() ? "." : path.c_str(), &st) == 0;
}

// Gives the first match in the order readdir returns, so when two entries differ only in case,
// either may be found.
std::optional<std::string> caseInsensitiveEntry(const std::string& dir, const std::string& name) {
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return std::nullopt;
    std::optional<std::string> found;
    while (dirent* e = ::readdir(d)) {
        if (sameIgnoringCase(e->d_name, name)) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}

}  // namespace

std::string ResolvePath(const std::string& name) {
    const std::string path = slashes(name);
    // A path that exists as spelled wins over any match by case, and spares the walk through the
    // directories.
    if (path.empty() || exists(path)) return path;
    std::string resolved = path[0] == '/' ? "/" : "";
    size_t start = path[0] == '/' ? 1 : 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (!part.empty()) {
            std::string candidate = resolved + part;
            if (!exists(candidate) && part != "." && part != "..") {
                // With data/img.bmp on disc, "Data\Img.bmp" becomes "data/" and then
                // "data/img.bmp". A part without a match stays as written, so the result may name
                // something that does not exist.
                if (auto match = caseInsensitiveEntry(resolved, part)) candidate = resolved + *match;
            }
            resolved = candidate;
            if (end < path.size()) resolved += '/';
        }
        start = end + 1;
    }
    return resolved;
}

bool RegularFileExists(const std::string& name) {
    if (name.empty()) return false;
    struct stat st;
    return ::stat(ResolvePath(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Works on the text alone, so the file need not exist and links are not followed: "..\a.txt" with
// base "/x/y" gives "/x/a.txt".
std::string ExpandFullPath(const std::string& name, const std::string& base) {
    std::string path = slashes(name);
    if (path.empty() || path[0] != '/') {
        std::string root = base.empty() ? CurrentDirectory() : slashes(base);
        path = root + (root.empty() || root.back() != '/' ? "/" : "") + path;
    }
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (part == "..") {
            // At the root, ".." has nothing to remove and is ignored: "/../a" gives "/a".
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out;
    for (const auto& p : parts) out += "/" + p;
    // A final slash is kept while any part remains: "/a/" stays "/a/", and "/a/.." gives "/".
    if (out.empty() || (!path.empty() && path.back() == '/' && !parts.empty())) out += "/";
    return out;
}

// "/a" gives "/", "a" gives an empty string and "a/b/" gives "a/b".
std::string ExtractFileDir(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos) return "";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// An empty dir gives "/", the root, and not the current directory.
std::string IncludeTrailingPathDelimiter(const std::string& dir) {
    return !dir.empty() && dir.back() == '/' ? dir : dir + "/";
}

std::string ExtractFileExt(const std::string& path) {
    const std::string p = slashes(path);
    const size_t slash = p.find_last_of('/');
    const size_t dot = p.find_last_of('.');
    // A dot before the last slash belongs to a folder: "a.b/c" has no extension. The result
    // includes the dot.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return p.substr(dot);
}

std::string CurrentDirectory() {
    std::vector<char> buffer(4096);
    while (!::getcwd(buffer.data(), buffer.size())) {
        // Only a buffer that is too small is worth another try; any other failure gives the root.
        if (errno != ERANGE) return "/";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

bool SetCurrentDirectory(const std::string& path) {
    return !path.empty() && ::chdir(ResolvePath(path).c_str()) == 0;
}

// The lock lasts as long as the returned object, so the caller must keep it. It is recursive so
// that a thread already holding it can still call ReadFileBytes.
std::unique_lock<std::recursive_mutex> HoldDiscStream() {
    static std::recursive_mutex stream;
    return std::unique_lock<std::recursive_mutex>(stream);
}

std::optional<std::string> ReadFileBytes(const std::string& name, size_t limit) {
    if (name.empty()) return std::nullopt;
    const auto turn = HoldDiscStream();
    // Non-blocking, and the type tested on the open file: a FIFO or device
    // put in place after a check could otherwise hang the reader.
    const int fd = ::open(ResolvePath(name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // One large request where the size is known: on a slow medium every
    // request costs a round trip. One byte more sees a file that grew.
    std::string bytes(std::min(limit, size_t(st.st_size) + 1), '\0');
    size_t have = 0;
    while (have < limit) {
        // Reached when the file holds more than its stated size. A full buffer of 1 byte grows to
        // 65538, or to the limit if that is less.
        if (have == bytes.size()) bytes.resize(std::min(limit, have * 2 + 65536));
        const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
        // A signal interrupted the call before any byte was read, so it is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        have += size_t(n);
    }
    bytes.resize(have);
    ::close(fd);
    return bytes;
}

// Null for an empty name or a failed open. Even when writing, an existing file whose name differs
// only in case is the one opened.
FilePtr OpenFile(const std::string& name, const char* mode) {
    if (name.empty()) return nullptr;
    return FilePtr(std::fopen(ResolvePath(name).c_str(), mode));
}

std::string WriteFileBytes(const std::string& name, const std::string& bytes) {
    // Cleared so that an older error is not reported as the reason; an empty name leaves it at 0
    // and gives "write failed".
    errno = 0;
    FilePtr out(name.empty() ? nullptr : std::fopen(name.c_str(), "wb"));
    bool ok = out && std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size();
    // Closing flushes the buffer, so a full disc may show only here. It comes before ok in the
    // condition so that it also runs after a failed write, and release() keeps FilePtr from
    // closing the file again.
    ok = out && std::fclose(out.release()) == 0 && ok;
    if (ok) return {};
    return errno ? std::strerror(errno) : "write failed";
}

PathKind KindOfPath(const std::string& name) {
    struct stat st {};
    if (name.empty() || ::stat(name.c_str(), &st) != 0) return PathKind::None;
    if (S_ISREG(st.st_mode)) return PathKind::File;
    if (S_ISDIR(st.st_mode)) return PathKind::Folder;
    return PathKind::Other;
}

std::optional<FileStamp> StampOf(const std::string& name) {
    struct stat st {};
    if (name.empty() || ::stat(name.c_str(), &st) != 0) return std::nullopt;
    // The time is in nanoseconds: 2 s and 5 ns give 2000000005.
    return FileStamp{uint64_t(st.st_size), int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    // Compares the files themselves, so two links to one file are equal; an error counts as not
    // the same.
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

std::string CanonicalPath(const std::string& name) {
    std::error_code ec;
    const std::string path = std::filesystem::canonical(name, ec).string();
    // Empty on failure, which includes a path that does not exist.
    return ec ? std::string() : path;
}

// A path that ends in a slash gives an empty name.
std::string ExtractFileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Compares text only: "/a/b/c" against "/a" gives "b/c". An absolute path against a relative base
// gives an empty string.
std::string RelativePath(const std::string& path, const std::string& base) {
    return std::filesystem::path(path).lexically_relative(base).string();
}

std::string SystemRootDirectory() { return "/"; }

std::string ExecutableDirectory() {
    std::error_code ec;
    // The link names the running binary whatever the current directory is; that directory serves
    // only when the link cannot be read.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path().string() : exe.parent_path().string();
}

}  // namespace mendrix
