/*
 * Turns file names into shared Description objects and reads each one's text once, on first
 * demand. Find only checks and resolves the name; Text does the reading.
 */
#include "config/description.h"


#include "config/load_info.h"
#include "platform/file_system.h"

namespace mendrix {

const std::string& Description::Text() {
    std::call_once(read_, [this] { text_ = ReadLoadInfo(path_); });
    return text_;
}

const std::string& TextOf(const DescriptionPtr& description) {
    static const std::string none;
    return description ? description->Text() : none;
}

DescriptionPtr DescriptionStore::Find(const std::string& name) {
    if (!RegularFileExists(name)) return nullptr;
    const std::string path = ExpandFullPath(ResolvePath(name));
    // Links and differently spelt names of one file share its entry.
    std::string key = CanonicalPath(path);
    // Without this, every file whose canonical path came back empty would share one entry.
    if (key.empty()) key = path;
    DescriptionPtr& entry = byFile_[key];
    if (!entry) entry = std::make_shared<Description>(path);
    return entry;
}

}  // namespace mendrix
