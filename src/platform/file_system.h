// Files and folders as the system sees them. Every name is UTF-8 and may be
// written as a disc author writes it for Windows; each platform converts it
// to its own file names (platform/posix on Linux).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace mendrix {

// Backslashes become slashes; each component that does not match exactly
// takes a case-insensitive match in its folder. A relative name stays
// relative (it resolves against the current directory).
std::string ResolvePath(const std::string& name);

// Whether the name (resolved) is an existing regular file: folders, FIFOs
// and devices do not count, so nothing ever blocks opening one.
bool RegularFileExists(const std::string& name);

// Joined to `base` (the current directory when empty) when relative, with
// "." and ".." resolved; backslashes become slashes.
std::string ExpandFullPath(const std::string& name, const std::string& base = {});

// The directory part without a trailing slash ("/" for the root).
std::string ExtractFileDir(const std::string& path);
// The folder's name ending in one path separator, the platform's own when
// it has none yet: "/opt/menu/", "/", "D:\menu\", "D:\".
std::string IncludeTrailingPathDelimiter(const std::string& dir);
// From the last dot of the last component, dot included; empty without one.
std::string ExtractFileExt(const std::string& path);
// The path with its extension replaced (appended when it has none).
inline std::string ChangeFileExt(const std::string& path, const std::string& extension) {
    return path.substr(0, path.size() - ExtractFileExt(path).size()) + extension;
}

std::string CurrentDirectory();
bool SetCurrentDirectory(const std::string& path);

// At most `limit` bytes of a regular file; nullopt when it cannot be read.
// The file is read whole while HoldDiscStream is held.
std::optional<std::string> ReadFileBytes(const std::string& name, size_t limit);

// Whole-file reads on several threads take turns with this, one file at a
// time: an optical drive serving two streams at once seeks between them on
// every chunk. Hold it around a read done elsewhere (a picture or a sound
// read by the platform); a thread may hold it again while it holds it.
std::unique_lock<std::recursive_mutex> HoldDiscStream();

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// The file (resolved) opened with a std::fopen mode; null when it cannot be.
FilePtr OpenFile(const std::string& name, const char* mode);

// Writes the whole file, replacing it; empty when written, else why not in a
// few words.
std::string WriteFileBytes(const std::string& name, const std::string& bytes);

enum class PathKind { None, File, Folder, Other };
// What the name (not resolved, links followed) is.
PathKind KindOfPath(const std::string& name);

// Size and modification time of a file, to tell whether it changed.
struct FileStamp {
    uint64_t size = 0;
    int64_t modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> StampOf(const std::string& name);

// Whether both names lead to one file (false when either does not exist).
bool SameFile(const std::string& a, const std::string& b);

// The full name with every link followed; empty when it does not exist.
std::string CanonicalPath(const std::string& name);

// The last component of the name.
std::string ExtractFileName(const std::string& path);

// `path` written relative to the folder `base`, both full; empty when it
// cannot be.
std::string RelativePath(const std::string& path, const std::string& base);

// The folder that holds the running program.
std::string ExecutableDirectory();

// A folder on no removable volume ("/" on Linux), to stand in while a disc
// is ejected.
std::string SystemRootDirectory();

}  // namespace mendrix
