/*
 * Creates a uniquely named folder and remembers the current directory, then puts both back in
 * order on destruction. Files and sub-folders are made below that folder, with parents as needed.
 */
#include "support/scratch_folder.h"

#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>

namespace mendrix::test {

ScratchFolder::ScratchFolder() {
    path_ = mendrix::test::makeUniqueFolder("mendrix-test").string();
    startDirectory_ = std::filesystem::current_path().string();
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // Goes back first, so that the process is not left standing in a folder that is being removed.
    std::filesystem::current_path(startDirectory_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::write(const std::string& relativeName, const std::string& bytes) const {
    const std::filesystem::path file = std::filesystem::path(path_) / relativeName;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The stream closes on return, so the caller can read the file at once.
    out << bytes;
    return file.string();
}

std::string ScratchFolder::makeFolder(const std::string& relativeName) const {
    const std::filesystem::path folder = std::filesystem::path(path_) / relativeName;
    std::filesystem::create_directories(folder);
    return folder.string();
}

}  // namespace mendrix::test
