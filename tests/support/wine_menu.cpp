#include "wine_menu.h"

#include "wine_prefix.h"

#include <QPoint>
#include <cstdlib>
#include <iostream>
#include <regex>
#include <sstream>
#include <thread>

namespace mendrix::test {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string programVariable(const std::string& build) { return build == "win64" ? "MENDRIX_WIN64_EXE" : "MENDRIX_WIN32_EXE"; }

}  // namespace

std::string missingWine(const std::string& build) {
    if (environment("WINEPREFIX").empty() || environment("WINE_CDROM").empty())
        return "WINEPREFIX and WINE_CDROM not set (run through scripts/with-wine)";
    const std::string program = environment(programVariable(build).c_str());
    if (program.empty() || !std::filesystem::exists(program)) return programVariable(build) + " names no program";
    const std::string x = XSession::missingTools(Desktop::Openbox);
    if (!x.empty()) return "X tools missing: " + x;
    return onPath("wine") ? "" : "wine not installed";
}

std::filesystem::path wineProgram(const std::string& build) { return environment(programVariable(build).c_str()); }

std::filesystem::path wineHelper(const std::string& build, const std::string& name) {
    return wineProgram(build).parent_path() / name;
}

std::string windowsPath(const std::filesystem::path& path) {
    std::string name = "Z:" + std::filesystem::absolute(path).string();
    for (char& c : name)
        if (c == '/') c = '\\';
    return name;
}

std::filesystem::path wineCdrom() { return environment("WINE_CDROM"); }

std::string withoutPaths(std::string json) {
    json = std::regex_replace(json, std::regex("\r\n"), "\n");
    return std::regex_replace(
        json, std::regex("\"(ConfigArgument|ConfigPath|ConfigDir|DiscDrive|MaskFile|Resolved)\": \"[^\"]*\""),
        "\"$1\": \"\"");
}

namespace {

// An X session whose programs run on a Wine prefix of its own, which goes
// before the X server does.
class WineSession : public XSession {
public:
    explicit WineSession(std::unique_ptr<WinePrefix> prefix)
        : XSession(Options{.desktop = Desktop::Openbox,
                           .openboxBindings = false,
                           .environment = {{"WINEPREFIX", prefix->path().string()}}}),
          prefix_(std::move(prefix)) {
        prefix_->start(*this);
    }

private:
    std::unique_ptr<WinePrefix> prefix_;
};

}  // namespace

std::unique_ptr<XSession> wineSession() {
    return std::make_unique<WineSession>(std::make_unique<WinePrefix>(environment("WINEPREFIX")));
}

std::unique_ptr<ChildProcess> startWine(const XSession& x, const std::filesystem::path& program,
                                        std::vector<std::string> args, const std::filesystem::path& workDir) {
    args.insert(args.begin(), program.string());
    return x.start({"wine", std::move(args), {}, workDir});
}

ProcessResult runWine(const XSession& x, const std::filesystem::path& program, std::vector<std::string> args,
                      const std::filesystem::path& workDir, std::chrono::milliseconds timeout) {
    args.insert(args.begin(), program.string());
    return x.run({"wine", std::move(args), {}, workDir}, timeout);
}

namespace {

// Where Wine has the menu window and where the X server shows it, as text
// when they differ; empty when they agree.
std::string placesApart(const XSession& x, const std::string& build, WindowId window) {
    const auto info = x.windowInfo(window);
    const auto place = runWine(x, wineHelper(build, "window_place.exe"), {"MendrixMenuWindow"}, {}, 30s);
    std::istringstream in(place.out);
    int left = 0, top = 0;
    if (!info || !place.succeeded() || !(in >> left >> top)) return "no place from window_place.exe: " + place.err;
    const QPoint shown = info->geometry.topLeft();
    if (QPoint(left, top) == shown) return {};
    return "Wine has the window at " + std::to_string(left) + "," + std::to_string(top) + ", the X server at " +
           std::to_string(shown.x()) + "," + std::to_string(shown.y());
}

}  // namespace

WineMenu startWineMenu(const XSession& x, const std::string& build, const std::string& ini,
                       const std::filesystem::path& workDir, const std::string& title, std::vector<std::string> args) {
    args.push_back(ini);
    WineMenu menu;
    // Under load, Wine's X11 driver can take the position of a window that
    // the window manager is just reparenting for (0, 0) and keep it: the
    // window shows in its place, but Wine then counts every pointer position
    // from the wrong origin. Such a start is no test of the program.
    for (int attempt = 0; attempt < 3; ++attempt) {
        menu.process = startWine(x, wineProgram(build), args, workDir);
        // The first window of a fresh prefix waits for Wine to set up its fonts.
        const auto window = x.findWindowByName(title, 20s);
        if (!window) {
            menu.windowsSeen = x.run({"xwininfo", {"-root", "-tree"}, {}, {}}, 10s).out +
                               (menu.process->running() ? "still running"
                                                        : "exit status " + std::to_string(menu.process->result().exitCode)) +
                               "\n" + menu.process->err();
            return menu;
        }
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            menu.windowsSeen = placesApart(x, build, *window);
            if (menu.windowsSeen.empty()) {
                menu.window = *window;
                return menu;
            }
            std::this_thread::sleep_for(100ms);
        }
        std::cerr << "mendrix.exe started again: " << menu.windowsSeen << "\n";
    }
    return menu;
}

}  // namespace mendrix::test
