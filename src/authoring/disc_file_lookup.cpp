#include "authoring/disc_file_lookup.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/file_system.h"

namespace mendrix {

namespace {

DiscFile::Kind kindOf(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return DiscFile::Kind::None;
    if (S_ISREG(st.st_mode)) return DiscFile::Kind::File;
    if (S_ISDIR(st.st_mode)) return DiscFile::Kind::Folder;
    return DiscFile::Kind::None;
}

}  // namespace

DiscFile LookUpDiscFile(const std::string& name) {
    DiscFile found;
    if (name.empty()) return found;
    found.foundAs = ResolvePath(name);
    found.kind = kindOf(found.foundAs);
    std::string asWritten = name;
    std::replace(asWritten.begin(), asWritten.end(), '\\', '/');
    found.exactCase = found.kind == DiscFile::Kind::None || kindOf(asWritten) == found.kind;
    return found;
}

}  // namespace mendrix
