#include "support/scratch_folder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace mendrix::test {

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mendrix-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
    path_ = buffer.data();
    startDirectory_ = std::filesystem::current_path().string();
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::current_path(startDirectory_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::write(const std::string& relativeName, const std::string& bytes) const {
    const std::filesystem::path file = std::filesystem::path(path_) / relativeName;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    return file.string();
}

std::string ScratchFolder::makeFolder(const std::string& relativeName) const {
    const std::filesystem::path folder = std::filesystem::path(path_) / relativeName;
    std::filesystem::create_directories(folder);
    return folder.string();
}

}  // namespace mendrix::test
