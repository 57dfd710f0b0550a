// File names as a disc author writes them for Windows, found on Linux.
#pragma once

#include <cstddef>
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
// From the last dot of the last component, dot included; empty without one.
std::string ExtractFileExt(const std::string& path);
// The path with its extension replaced (appended when it has none).
std::string ChangeFileExt(const std::string& path, const std::string& extension);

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

}  // namespace mendrix
