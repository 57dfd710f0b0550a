/*
 * Builds a throwaway desktop on disk in which each installed application runs the same shell
 * script, and that script appends every start to a log. Installing a handler writes a desktop file
 * that points at the script, and the environment map leads a child process to this tree and to the
 * log. The log is the only channel back to the test, so a child has to run with that environment
 * for its launches to be seen.
 */
#include "xdg_sandbox.h"

#include <fstream>
#include <sstream>
#include <thread>

namespace mendrix::test {

namespace fs = std::filesystem;

namespace {

// One launch is a line "== ID", a line "cwd=DIR", then one line per argument.
// The record is appended with one write, so a reader never sees half of one.
const char* const kRecorder = R"(#!/bin/sh
handler=$1
shift
record="== $handler
cwd=$(pwd)
"
for arg in "$@"; do record="$record$arg
"; done
printf '%s' "$record" >> "$MENDRIX_LAUNCH_RECORD"
)";

// A missing target or a failed link is ignored, so the sandbox can still be built on a machine
// without these folders.
void linkIfPresent(const fs::path& target, const fs::path& link) {
    std::error_code ignored;
    if (fs::exists(target, ignored)) fs::create_directory_symlink(target, link, ignored);
}

}  // namespace

XdgSandbox::XdgSandbox() {
    for (const fs::path& dir : {home(), dataHome() / "applications", configHome(), cacheHome(),
                                systemData() / "applications", systemConfig()})
        fs::create_directories(dir);
    // Content types and schemas come from the machine; applications do not.
    linkIfPresent("/usr/share/mime", systemData() / "mime");
    // The parent folder has to exist first: creating a symlink makes no parents, and linkIfPresent
    // would hide the failure.
    fs::create_directories(systemData() / "glib-2.0");
    linkIfPresent("/usr/share/glib-2.0/schemas", systemData() / "glib-2.0/schemas");
    recorder_ = dir_ / "bin/record-launch";
    writeFile(recorder_, kRecorder);
    // Desktop files start the script by its path, so it needs the execute permission.
    fs::permissions(recorder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    writeFile(recordFile(), "");
}

std::string XdgSandbox::install(const Handler& handler) {
    const std::string desktopId = handler.id + ".desktop";
    const fs::path data = handler.systemWide ? systemData() : dataHome();
    std::string types;
    for (const auto& type : handler.contentTypes) types += type + ";";
    // The Exec line passes the handler id first; the script shifts it off, so only what the field
    // code expands to is recorded as arguments.
    writeFile(data / "applications" / desktopId,
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=" + handler.id + "\n"
              "Exec=" + recorder_.string() + " " + handler.id + " " + handler.fieldCode + "\n"
              "MimeType=" + types + "\n"
              "Terminal=false\n");
    if (handler.makeDefault) {
        const fs::path list = handler.systemWide ? data / "applications/mimeapps.list" : configHome() / "mimeapps.list";
        for (const auto& type : handler.contentTypes) addDefault(list, type, desktopId);
    }
    return desktopId;
}

// Rewrites the whole list with one line added, which keeps all entries under the single header
// written for an empty list. Adding the same type again leaves its earlier line in place.
void XdgSandbox::addDefault(const fs::path& list, const std::string& type, const std::string& desktopId) {
    std::string text = readFile(list);
    if (text.empty()) text = "[Default Applications]\n";
    text += type + "=" + desktopId + "\n";
    writeFile(list, text);
}

std::string XdgSandbox::installBrowser(const std::string& id) {
    return install({id, {"x-scheme-handler/http", "x-scheme-handler/https", "text/html"}});
}

void XdgSandbox::setEventSounds(bool on) {
    writeFile(configHome() / "glib-2.0/settings/keyfile",
              std::string("[org/gnome/desktop/sound]\nevent-sounds=") + (on ? "true" : "false") + "\n");
}

std::map<std::string, std::string> XdgSandbox::environment() const {
    return {{"HOME", home().string()},
            {"XDG_DATA_HOME", dataHome().string()},
            {"XDG_DATA_DIRS", systemData().string()},
            {"XDG_CONFIG_HOME", configHome().string()},
            {"XDG_CONFIG_DIRS", systemConfig().string()},
            {"XDG_CACHE_HOME", cacheHome().string()},
            {"XDG_CURRENT_DESKTOP", "X-Mendrix-Test"},
            {"GSETTINGS_BACKEND", "keyfile"},
            {"GSETTINGS_SCHEMA_DIR", ""},
            {"GIO_USE_VFS", "local"},
            // No session bus: GIO must not hand launches to a running desktop.
            {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
            {"MENDRIX_LAUNCH_RECORD", recordFile().string()}};
}

// The lines "== viewer", "cwd=/tmp" and "a.txt" become one launch with handler viewer, workDir
// /tmp and the argument a.txt. Lines ahead of the first header are dropped.
std::vector<RecordedLaunch> XdgSandbox::launches() const {
    std::vector<RecordedLaunch> out;
    std::istringstream lines(readFile(recordFile()));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("== ", 0) == 0) {
            out.push_back({line.substr(3), {}, {}});
        } else if (!out.empty()) {
            // Only a cwd= line ahead of the arguments is the folder; once workDir is set, an
            // argument that starts with cwd= stays an argument.
            if (line.rfind("cwd=", 0) == 0 && out.back().workDir.empty() && out.back().args.empty())
                out.back().workDir = line.substr(4);
            else
                out.back().args.push_back(line);
        }
    }
    return out;
}

// Reads the log at least once, even with a zero timeout. After the deadline it returns what it
// has, so callers must check the size themselves.
std::vector<RecordedLaunch> XdgSandbox::waitForLaunches(size_t count, std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    auto found = launches();
    while (found.size() < count && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(50ms);
        found = launches();
    }
    return found;
}

}  // namespace mendrix::test
