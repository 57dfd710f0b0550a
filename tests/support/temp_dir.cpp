/*
 * Makes uniquely named folders and ties their removal to an object's lifetime, with helpers to
 * write and read whole files. A TempDir owns its folder while path_ is not empty; moving hands the
 * path over, and destruction and move assignment both clean up through remove().
 */
#include "temp_dir.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace mendrix::test {

std::filesystem::path makeUniqueFolder(const std::string& prefix) {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Sixteen hex digits for 64 bits, plus the terminating zero.
        char suffix[17];
        std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
        const std::filesystem::path folder = base / (prefix + "-" + suffix);
        std::error_code ec;
        // False without an error means the folder already exists, so another name is tried; a real
        // error ends the search at once.
        if (std::filesystem::create_directory(folder, ec)) return folder;
        if (ec) throw std::runtime_error("cannot make a folder in " + base.string() + ": " + ec.message());
    }
    throw std::runtime_error("no free folder name in " + base.string());
}

TempDir::TempDir(const std::string& prefix) : path_(makeUniqueFolder(prefix)) {}

TempDir::~TempDir() { remove(); }

// The emptied source has nothing left to remove, so only the new owner deletes the folder.
TempDir::TempDir(TempDir&& other) noexcept : path_(std::exchange(other.path_, {})) {}

TempDir& TempDir::operator=(TempDir&& other) noexcept {
    if (this != &other) {
        // The folder held so far has to go before its path is overwritten, or nothing would remove
        // it.
        remove();
        path_ = std::exchange(other.path_, {});
    }
    return *this;
}

void TempDir::remove() noexcept {
    if (path_.empty()) return;
    std::error_code ignored;
    // A test may have taken the write bit from a folder to provoke an error.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // is_directory() follows links, so links are excluded to leave folders outside the tree
        // unchanged. The rights are added before the iterator moves on, as that is when it opens
        // the folder.
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(path_, ignored);
    path_.clear();
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing here brings out errors that buffered output would otherwise meet only on closing,
    // where they go unnoticed.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace mendrix::test
