// A temporary folder for tests that read real files; removed with its
// contents when the object goes. Also restores the current directory.
#pragma once

#include <string>

namespace mendrix::test {

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder's full path, without a trailing slash.
    const std::string& path() const { return path_; }
    // Writes bytes to a file under the folder (sub-folders are made); returns its full path.
    std::string write(const std::string& relativeName, const std::string& bytes) const;
    // Makes a sub-folder (and its parents); returns its full path.
    std::string makeFolder(const std::string& relativeName) const;

private:
    std::string path_;
    std::string startDirectory_;
};

}  // namespace mendrix::test
