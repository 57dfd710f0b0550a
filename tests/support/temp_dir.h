// A fresh folder under the system's temporary directory, removed with
// everything in it when the object goes away.
#pragma once

#include <filesystem>
#include <string>

namespace mendrix::test {

class TempDir {
public:
    // Throws std::runtime_error when the folder cannot be made.
    explicit TempDir(const std::string& prefix = "mendrix-test");
    ~TempDir();
    TempDir(TempDir&& other) noexcept;
    TempDir& operator=(TempDir&& other) noexcept;
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

private:
    void remove() noexcept;
    std::filesystem::path path_;
};

// A new, empty folder named prefix-<random> under the system's temporary
// directory; throws std::runtime_error when none can be made.
std::filesystem::path makeUniqueFolder(const std::string& prefix);

// Writes text to a file, making its parent folders; throws on failure.
void writeFile(const std::filesystem::path& file, const std::string& text);
// The whole content of a file, or an empty text when it cannot be read.
std::string readFile(const std::filesystem::path& file);

}  // namespace mendrix::test
