// File names as a disc author writes them for Windows, found on Linux.
#pragma once

#include <cstddef>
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
std::optional<std::string> ReadFileBytes(const std::string& name, size_t limit);

}  // namespace mendrix
