#include "x_session.h"

#include "x_shape.h"

#include <sstream>
#include <stdexcept>
#include <thread>

namespace mendrix::test {

namespace {

template <typename Found>
auto poll(std::chrono::milliseconds timeout, Found found) -> decltype(found()) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        auto value = found();
        if (value || std::chrono::steady_clock::now() >= deadline) return value;
        std::this_thread::sleep_for(50ms);
    }
}

std::vector<WindowId> parseIds(const std::string& text) {
    std::vector<WindowId> ids;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        try {
            ids.push_back(std::stoul(line, nullptr, 0));
        } catch (const std::exception&) {
        }
    }
    return ids;
}

// The number after "label:" in xwininfo's report.
std::optional<int> field(const std::string& report, const std::string& label) {
    const auto at = report.find(label + ":");
    if (at == std::string::npos) return std::nullopt;
    try {
        return std::stoi(report.substr(at + label.size() + 1));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string hex(WindowId window) {
    std::ostringstream out;
    out << "0x" << std::hex << window;
    return out.str();
}

}  // namespace

std::string XSession::missingTools(bool windowManager) {
    std::string missing;
    std::vector<std::string> tools{"Xvfb", "xdpyinfo", "xdotool", "xwininfo", "import"};
    if (windowManager) tools.insert(tools.end(), {"openbox", "xprop"});
    for (const auto& tool : tools)
        if (!onPath(tool)) missing += (missing.empty() ? "" : ", ") + tool;
    return missing;
}

XSession::XSession() : XSession(Options{}) {}

XSession::XSession(Options options) : XSession(options, {}) {}

XSession::XSession(Options options, const std::filesystem::path& systemRoot)
    : withWindowManager_(options.windowManager), systemRoot_(systemRoot) {
    startServer(options);
    if (options.windowManager) startWindowManager();
}

XSession::~XSession() {
    windowManager_.reset();
    server_.reset();
}

void XSession::startServer(const Options& options) {
    // -displayfd lets the server pick a free display itself and print its number
    // once it is ready, which makes parallel sessions safe.
    const std::string screen = std::to_string(options.width) + "x" + std::to_string(options.height) + "x24";
    LaunchSpec server{"Xvfb", {"-displayfd", "1", "-br", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"}, {}, {}};
    // A bare system has no font files; the server's built-in font serves its window manager.
    if (!systemRoot_.empty()) server.args.insert(server.args.end(), {"-fp", "built-ins"});
    server_ = std::make_unique<ChildProcess>(inRoot(server));
    const auto number = poll(10s, [&]() -> std::optional<int> {
        const std::string out = server_->out();
        if (out.find('\n') == std::string::npos) return std::nullopt;
        try {
            return std::stoi(out);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    });
    if (!number) {
        const std::string why = server_->err();
        server_.reset();
        throw std::runtime_error("Xvfb did not start: " + why);
    }
    display_ = ":" + std::to_string(*number);
    if (!poll(10s, [&] { return answers(); })) {
        server_.reset();
        throw std::runtime_error("Xvfb on " + display_ + " does not answer");
    }
}

bool XSession::answers() const {
    return run({"xdpyinfo", {"-display", display_}, {}, {}}, 5s).succeeded();
}

void XSession::startWindowManager() {
    if (systemRoot_.empty())
        windowManager_ = start({"openbox", {"--sm-disable"}, {}, home_.path()});
    else
        windowManager_ = std::make_unique<ChildProcess>(inRoot({"env", {"DISPLAY=" + display_, "evilwm", "-fn", "fixed"}, {}, {}}));
    // A running EWMH window manager names its check window on the root.
    const bool up = poll(10s, [&] {
        const auto r = run({"xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}, {}, {}}, 5s);
        return r.succeeded() && r.out.find("window id") != std::string::npos;
    });
    if (!up) {
        const std::string why = windowManager_->err();
        windowManager_.reset();
        server_.reset();
        throw std::runtime_error("the window manager did not start on " + display_ + ": " + why);
    }
}

LaunchSpec XSession::inRoot(LaunchSpec spec) const {
    if (systemRoot_.empty()) return spec;
    spec.args.insert(spec.args.begin(), {"run", systemRoot_.string(), "--", spec.program});
    spec.program = std::string(MENDRIX_SOURCE_DIR) + "/tests/support/minimal-root";
    return spec;
}

std::map<std::string, std::string> XSession::environment() const {
    const std::string home = home_.path().string();
    return {{"DISPLAY", display_},
            {"QT_QPA_PLATFORM", "xcb"},
            {"WAYLAND_DISPLAY", ""},
            {"XAUTHORITY", ""},
            // What the window manager writes stays in the session's own folder.
            {"HOME", home},
            {"XDG_CONFIG_HOME", home + "/.config"},
            {"XDG_CACHE_HOME", home + "/.cache"},
            {"XDG_DATA_HOME", home + "/.local/share"}};
}

std::unique_ptr<ChildProcess> XSession::start(LaunchSpec spec) const {
    auto env = environment();
    for (auto& [name, value] : spec.env) env[name] = value;
    spec.env = std::move(env);
    return std::make_unique<ChildProcess>(spec);
}

ProcessResult XSession::run(LaunchSpec spec, std::chrono::milliseconds timeout) const {
    auto env = environment();
    for (auto& [name, value] : spec.env) env[name] = value;
    spec.env = std::move(env);
    return runProcess(spec, timeout);
}

std::unique_ptr<ChildProcess> XSession::startMendrix(std::vector<std::string> args,
                                                     std::map<std::string, std::string> env,
                                                     std::filesystem::path workDir) const {
    return start({MENDRIX_BINARY, std::move(args), std::move(env), std::move(workDir)});
}

ProcessResult XSession::runMendrix(std::vector<std::string> args, std::map<std::string, std::string> env,
                                   std::filesystem::path workDir, std::chrono::milliseconds timeout) const {
    return run({MENDRIX_BINARY, std::move(args), std::move(env), std::move(workDir)}, timeout);
}

std::vector<WindowId> XSession::findWindows(int pid, std::chrono::milliseconds timeout) const {
    const auto ids = poll(timeout, [&]() -> std::optional<std::vector<WindowId>> {
        auto found = parseIds(run({"xdotool", {"search", "--onlyvisible", "--pid", std::to_string(pid)}, {}, {}}, 5s).out);
        if (found.empty()) return std::nullopt;
        return found;
    });
    return ids.value_or(std::vector<WindowId>{});
}

std::optional<WindowId> XSession::findWindow(int pid, std::chrono::milliseconds timeout) const {
    const auto ids = findWindows(pid, timeout);
    if (ids.empty()) return std::nullopt;
    return ids.front();
}

std::optional<WindowId> XSession::findWindowByName(const std::string& title,
                                                   std::chrono::milliseconds timeout) const {
    return poll(timeout, [&]() -> std::optional<WindowId> {
        // xdotool matches a regular expression; the anchors and escapes make it exact.
        std::string pattern = "^";
        for (char c : title) {
            if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) pattern += '\\';
            pattern += c;
        }
        pattern += "$";
        const auto ids = parseIds(run({"xdotool", {"search", "--onlyvisible", "--name", pattern}, {}, {}}, 5s).out);
        if (ids.empty()) return std::nullopt;
        return ids.front();
    });
}

std::optional<WindowInfo> XSession::windowInfo(WindowId window) const {
    const auto r = run({"xwininfo", {"-id", hex(window)}, {}, {}}, 5s);
    if (!r.succeeded()) return std::nullopt;
    const auto x = field(r.out, "Absolute upper-left X");
    const auto y = field(r.out, "Absolute upper-left Y");
    const auto width = field(r.out, "Width");
    const auto height = field(r.out, "Height");
    if (!x || !y || !width || !height) return std::nullopt;
    return WindowInfo{QRect(*x, *y, *width, *height), r.out.find("IsViewable") != std::string::npos};
}

std::string XSession::windowName(WindowId window) const {
    std::string name = run({"xdotool", {"getwindowname", std::to_string(window)}, {}, {}}, 5s).out;
    if (!name.empty() && name.back() == '\n') name.pop_back();
    return name;
}

std::vector<QRect> XSession::boundingShape(WindowId window) const {
    std::vector<QRect> rects;
    for (const ShapeRect& r : readBoundingShape(display_, window).value_or(std::vector<ShapeRect>{}))
        rects.emplace_back(r.x, r.y, r.width, r.height);
    return rects;
}

QImage XSession::screenshot() const {
    const auto r = run({"import", {"-silent", "-window", "root", "png:-"}, {}, {}}, 20s);
    if (!r.succeeded()) return {};
    return QImage::fromData(reinterpret_cast<const uchar*>(r.out.data()), static_cast<int>(r.out.size()), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

QImage XSession::screenshot(WindowId window) const {
    const auto info = windowInfo(window);
    if (!info) return {};
    // What the user sees of the window: the screen's pixels where it lies.
    return screenshot().copy(info->geometry);
}

void XSession::xdotool(std::vector<std::string> args) const {
    const auto r = run({"xdotool", std::move(args), {}, {}}, 10s);
    if (!r.succeeded()) throw std::runtime_error("xdotool failed: " + r.err);
}

void XSession::movePointer(int x, int y) const {
    xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y)});
}

void XSession::click(int button) const { xdotool({"click", std::to_string(button)}); }
void XSession::pressButton(int button) const { xdotool({"mousedown", std::to_string(button)}); }
void XSession::releaseButton(int button) const { xdotool({"mouseup", std::to_string(button)}); }

void XSession::focus(WindowId window) const {
    if (withWindowManager_) xdotool({"windowactivate", "--sync", std::to_string(window)});
    else xdotool({"windowfocus", "--sync", std::to_string(window)});
}

void XSession::key(const std::string& keys) const { xdotool({"key", keys}); }
void XSession::type(const std::string& text) const { xdotool({"type", "--", text}); }

std::optional<QPoint> XSession::pointer() const {
    const auto r = run({"xdotool", {"getmouselocation", "--shell"}, {}, {}}, 5s);
    std::istringstream lines(r.out);
    std::string line;
    std::optional<int> px, py;
    while (std::getline(lines, line)) {
        if (line.rfind("X=", 0) == 0) px = std::stoi(line.substr(2));
        if (line.rfind("Y=", 0) == 0) py = std::stoi(line.substr(2));
    }
    if (!px || !py) return std::nullopt;
    return QPoint(*px, *py);
}

}  // namespace mendrix::test
