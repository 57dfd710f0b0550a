// A private desktop environment for launch tests: HOME and the XDG folders in
// a temporary tree, handler applications whose Exec is a recording script,
// and default-application lists. Only the system's MIME database and
// GSettings schemas are taken from the machine, so what GIO finds is exactly
// what the test installed.
#pragma once

#include "temp_dir.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace mendrix::test {

using namespace std::chrono_literals;

struct Handler {
    std::string id;                         // desktop file name without .desktop
    std::vector<std::string> contentTypes;  // MIME types and x-scheme-handler/...
    std::string fieldCode = "%U";           // how GIO passes what it opens
    bool systemWide = true;                 // in XDG_DATA_DIRS; otherwise XDG_DATA_HOME
    bool makeDefault = true;                // listed in the matching mimeapps.list
};

struct RecordedLaunch {
    std::string handler;            // the Handler id that was started
    std::vector<std::string> args;  // its arguments after the field code was expanded
    std::string workDir;
};

class XdgSandbox {
public:
    XdgSandbox();

    // Writes the handler's desktop file and default entries; returns the
    // desktop id ("id.desktop").
    std::string install(const Handler& handler);
    // A system-wide default handler for web addresses (http and https).
    std::string installBrowser(const std::string& id = "recording-browser");
    // The GNOME "event-sounds" setting, through the keyfile GSettings backend.
    void setEventSounds(bool on);

    // What to pass to a child: HOME, XDG_* and the GSettings backend.
    std::map<std::string, std::string> environment() const;

    // Every launch recorded so far, oldest first.
    std::vector<RecordedLaunch> launches() const;
    // Polls until at least count launches are recorded or timeout has passed.
    std::vector<RecordedLaunch> waitForLaunches(size_t count, std::chrono::milliseconds timeout = 20s) const;

    const std::filesystem::path& root() const { return dir_.path(); }
    std::filesystem::path home() const { return dir_ / "home"; }
    std::filesystem::path dataHome() const { return dir_ / "home/.local/share"; }
    std::filesystem::path configHome() const { return dir_ / "home/.config"; }
    std::filesystem::path cacheHome() const { return dir_ / "home/.cache"; }
    std::filesystem::path systemData() const { return dir_ / "usr/share"; }
    std::filesystem::path systemConfig() const { return dir_ / "etc/xdg"; }
    std::filesystem::path recordFile() const { return dir_ / "launches.log"; }

private:
    void addDefault(const std::filesystem::path& list, const std::string& type, const std::string& desktopId);

    TempDir dir_{"mendrix-xdg"};
    std::filesystem::path recorder_;
};

}  // namespace mendrix::test
