// The buttons' description files (key LoadInfo): each distinct file held
// once however many buttons name it, and read when its text is first asked
// for, so that loading the buttons reads no file's content.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace mendrix {

class Description {
public:
    // `path`: the full path of the file as found when the buttons were read.
    explicit Description(std::string path) : path_(std::move(path)) {}
    Description(const Description&) = delete;
    Description& operator=(const Description&) = delete;

    // The file's InfoText (ReadLoadInfo), read on the first call from any
    // thread; a call while another thread reads it waits for that read.
    const std::string& Text();
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::once_flag read_;
    std::string text_;
};

using DescriptionPtr = std::shared_ptr<Description>;

// The text of a button's description; empty without one.
const std::string& TextOf(const DescriptionPtr& description);

// Hands out one Description per file, the file being the same when its
// names lead to the same place.
class DescriptionStore {
public:
    // Null when no regular file has that name (relative names resolve
    // against the current directory now).
    DescriptionPtr Find(const std::string& name);

private:
    std::map<std::string, DescriptionPtr> byFile_;
};

}  // namespace mendrix
