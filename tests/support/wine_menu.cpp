#include "wine_menu.h"

#include <cstdlib>
#include <regex>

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

std::unique_ptr<XSession> wineSession() {
    return std::make_unique<XSession>(XSession::Options{.desktop = Desktop::Openbox, .openboxBindings = false});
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

WineMenu startWineMenu(const XSession& x, const std::string& build, const std::string& ini,
                       const std::filesystem::path& workDir, const std::string& title, std::vector<std::string> args) {
    args.push_back(ini);
    WineMenu menu;
    menu.process = startWine(x, wineProgram(build), std::move(args), workDir);
    // The first window of a fresh prefix waits for Wine to set up its fonts.
    if (const auto window = x.findWindowByName(title, 20s))
        menu.window = *window;
    else
        menu.windowsSeen = x.run({"xwininfo", {"-root", "-tree"}, {}, {}}, 10s).out +
                           (menu.process->running() ? "still running"
                                                    : "exit status " + std::to_string(menu.process->result().exitCode)) +
                           "\n" + menu.process->err();
    return menu;
}

}  // namespace mendrix::test
