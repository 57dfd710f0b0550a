// A Wine prefix of one test's own, made inside the one scripts/with-wine set
// up: its registry copied, its drives shared. A prefix has one Wine server,
// and that server holds one Windows desktop for every program of the
// prefix: one pointer position, one state of the mouse buttons and keys, one
// foreground window and one stack of windows. Tests that run side by side
// on X servers of their own would otherwise move each other's pointer, hold
// each other's buttons and type into each other's windows.
#pragma once

#include <filesystem>

namespace mendrix::test {

class XSession;

class WinePrefix {
public:
    // Throws when the folder cannot be made or `from` is no prefix.
    explicit WinePrefix(const std::filesystem::path& from);
    // Stops every process of the prefix and removes it with its server's folder.
    ~WinePrefix();
    WinePrefix(const WinePrefix&) = delete;
    WinePrefix& operator=(const WinePrefix&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Starts the prefix's server, Wine's services and its desktop process on
    // the display of `x`, whose programs must see this prefix.
    void start(const XSession& x) const;

private:
    void stop() const;
    std::filesystem::path path_;
};

}  // namespace mendrix::test
