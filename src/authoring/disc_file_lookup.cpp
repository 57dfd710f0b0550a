/*
 * Resolves a name to the spelling found on disc, then compares kinds to tell whether the spelling
 * as written would have done too.
 */
#include "authoring/disc_file_lookup.h"

#include <algorithm>

#include "platform/file_system.h"

namespace mendrix {

namespace {

DiscFile::Kind kindOf(const std::string& path) {
    switch (KindOfPath(path)) {
        case PathKind::File: return DiscFile::Kind::File;
        case PathKind::Folder: return DiscFile::Kind::Folder;
        default: return DiscFile::Kind::None;
    }
}

}  // namespace

DiscFile LookUpDiscFile(const std::string& name) {
    DiscFile found;
    if (name.empty()) return found;
    found.foundAs = ResolvePath(name);
    found.kind = kindOf(found.foundAs);
    std::string asWritten = name;
    std::replace(asWritten.begin(), asWritten.end(), '\\', '/');
    // A name that is not found counts as exact. MENU\A.BMP is tested as MENU/A.BMP and must give
    // the same kind.
    found.exactCase = found.kind == DiscFile::Kind::None || kindOf(asWritten) == found.kind;
    return found;
}

}  // namespace mendrix
