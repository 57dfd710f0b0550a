/*
 * Builds a throwaway display inside a temporary folder, waits until it is usable, and then drives
 * it mostly by running command-line tools against it. Construction has a fixed order: the server
 * process, its display name, an answer from that display and then proof of a working window
 * manager where there is one, since the later steps read display_. A failed start lets go of the
 * processes and throws. Afterwards programs and tools go through start and run, which lay their
 * own variables over the session's environment. The lookups report failure as an empty result,
 * while the calls that act on the desktop throw.
 */
#include "x_session.h"

#include "x_manager_probe.h"
#include "x_shape.h"
#include "x_window_messages.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace mendrix::test {

namespace {

// Tries at least once, even with a zero timeout, and returns the last value, so a timeout shows as
// false or an empty optional. The deadline is checked only between tries: a 10 s poll whose last
// try takes 5 s can last nearly 15 s.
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
            // Base 0 takes decimal and 0x forms alike, so "26" and "0x1a" give the same id. A line
            // that does not begin with a number is skipped without losing the others.
            ids.push_back(std::stoul(line, nullptr, 0));
        } catch (const std::exception&) {
        }
    }
    return ids;
}

// The number after "label:" in xwininfo's report.
std::optional<int> field(const std::string& report, const std::string& label) {
    // The first match counts and case matters, so "Width" does not stop at "Border width:". The
    // added 1 steps over the colon, and stoi skips the blanks before the number.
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

std::string desktopName(Desktop desktop) {
    switch (desktop) {
        case Desktop::Bare: return "Bare";
        case Desktop::Openbox: return "Openbox";
        case Desktop::Mutter: return "Mutter";
        case Desktop::Weston: return "Weston";
    }
    return "Unknown";
}

std::vector<Desktop> allDesktops() { return {Desktop::Bare, Desktop::Openbox, Desktop::Mutter, Desktop::Weston}; }

std::string XSession::missingTools(Desktop desktop) {
    std::string missing;
    // These five are run by the session's own methods on whichever desktop is chosen; the switch
    // adds what starts that desktop. With two tools absent the result reads like "Xvfb, openbox".
    std::vector<std::string> tools{"xdpyinfo", "xdotool", "xwininfo", "xprop", "import"};
    switch (desktop) {
        case Desktop::Bare: tools.push_back("Xvfb"); break;
        case Desktop::Openbox: tools.insert(tools.end(), {"Xvfb", "openbox"}); break;
        case Desktop::Mutter: tools.insert(tools.end(), {"Xvfb", "mutter", "dbus-run-session"}); break;
        case Desktop::Weston: tools.insert(tools.end(), {"weston", "Xwayland"}); break;
    }
    for (const auto& tool : tools)
        if (!onPath(tool)) missing += (missing.empty() ? "" : ", ") + tool;
    return missing;
}

std::string XSession::missingTools(bool windowManager) {
    return missingTools(windowManager ? Desktop::Openbox : Desktop::Bare);
}

XSession::XSession() : XSession(Options{}) {}

// desktop_ and extraEnvironment_ are set before anything starts because environment() reads both,
// and the window manager is started through it. If the body throws, the destructor does not run,
// but the members are still destroyed, the processes before home_, which is declared first.
XSession::XSession(Options options) : desktop_(options.desktop), extraEnvironment_(options.environment) {
    // The desktops' own files (weston's sockets, mutter's session bus) stay in
    // the session's folder; the runtime folder must be private to its user.
    std::filesystem::create_directories(home_ / "runtime");
    std::filesystem::permissions(home_ / "runtime", std::filesystem::perms::owner_all);
    switch (desktop_) {
        case Desktop::Bare: startServer(options); break;
        case Desktop::Openbox:
            startServer(options);
            startOpenbox(options.openboxBindings);
            break;
        case Desktop::Mutter:
            startServer(options);
            startMutter();
            break;
        case Desktop::Weston: startWeston(options); break;
    }
}

// systemRoot_ must be set before startServer, which uses it to wrap the command and choose the
// fonts. desktop_ keeps its default, Bare, so focus() sets the focus directly here although a
// window manager runs.
XSession::XSession(Options options, const std::filesystem::path& systemRoot) : systemRoot_(systemRoot) {
    startServer(options);
    windowManager_ = std::make_unique<ChildProcess>(inRoot({"evilwm", {"-fn", "fixed"}, {{"DISPLAY", display_}}, {}}));
    waitForWindowManager("evilwm");
}

XSession::~XSession() {
    // The window manager is a client of the server, so it goes first, while its display still
    // exists. On Bare and Weston there is none and this does nothing.
    windowManager_.reset();
    server_.reset();
}

void XSession::startServer(const Options& options) {
    // -displayfd lets the server pick a free display itself and print its number
    // once it is ready, which makes parallel sessions safe.
    const std::string screen = std::to_string(options.width) + "x" + std::to_string(options.height) + "x24";
    // The display number goes to descriptor 1, standard output, where out() picks it up. Without
    // -noreset the server would reset whenever its last client leaves, and each short-lived tool
    // run here is a client that comes and goes.
    LaunchSpec server{"Xvfb",
                      {"-displayfd", "1", "-br", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
                      // Every process of the session knows its folder, so none can hide.
                      {{"HOME", home_.path().string()}},
                      {}};
    // A bare system has no font files; the server's built-in font serves its window manager.
    if (!systemRoot_.empty()) server.args.insert(server.args.end(), {"-fp", "built-ins"});
    server_ = std::make_unique<ChildProcess>(inRoot(server));
    const auto number = poll(10s, [&]() -> std::optional<int> {
        const std::string out = server_->out();
        // Output can arrive in pieces: without the wait for the newline, a first piece "1" of
        // "12\n" would be taken for display 1.
        if (out.find('\n') == std::string::npos) return std::nullopt;
        try {
            return std::stoi(out);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    });
    if (!number) {
        // The error text is read before the reset, which destroys the object that holds it. The
        // other failure paths keep the same order.
        const std::string why = server_->err();
        server_.reset();
        throw std::runtime_error("Xvfb did not start: " + why);
    }
    // answers() passes display_ to xdpyinfo, so the name has to be stored before the first try.
    display_ = ":" + std::to_string(*number);
    if (!poll(10s, [&] { return answers(); })) {
        server_.reset();
        throw std::runtime_error("Xvfb on " + display_ + " does not answer");
    }
}

void XSession::startWeston(const Options& options) {
    // The socket's name is the session folder's, unique among parallel sessions.
    waylandSocket_ = home_.path().filename().string();
    const std::filesystem::path log = home_ / "weston.log";
    // Built directly rather than through start(), as display_ is not known yet. DISPLAY and
    // WAYLAND_DISPLAY are passed empty so that weston is not pointed at another desktop, and an
    // idle time of 0 keeps it from going idle during a long test.
    server_ = std::make_unique<ChildProcess>(LaunchSpec{
        "weston",
        {"--backend=headless-backend.so", "--xwayland", "--socket=" + waylandSocket_,
         "--width=" + std::to_string(options.width), "--height=" + std::to_string(options.height), "--idle-time=0",
         "--log=" + log.string()},
        {{"XDG_RUNTIME_DIR", (home_ / "runtime").string()},
         {"HOME", home_.path().string()},
         {"XDG_CONFIG_HOME", (home_ / ".config").string()},
         {"DISPLAY", ""},
         {"WAYLAND_DISPLAY", ""}},
        home_.path()});
    // Weston picks a free X display for XWayland and names it in its log; the
    // server itself starts at the first client.
    static const std::regex listening("xserver listening on display (:[0-9]+)");
    // The whole log is read again on each try. The captured group includes the colon, so ":1" can
    // go into display_ as it is.
    const auto name = poll(10s, [&]() -> std::optional<std::string> {
        std::smatch m;
        const std::string text = readFile(log);
        if (std::regex_search(text, m, listening)) return m[1].str();
        return std::nullopt;
    });
    if (!name) {
        const std::string why = readFile(log) + server_->err();
        server_.reset();
        throw std::runtime_error("weston did not start its X server: " + why);
    }
    display_ = *name;
    // The first xdpyinfo is also the client that makes XWayland start, so this wait covers the
    // server's own start-up.
    if (!poll(15s, [&] { return answers(); })) {
        const std::string why = readFile(log);
        server_.reset();
        throw std::runtime_error("XWayland on " + display_ + " does not answer: " + why);
    }
    // Weston's X window manager comes up after its server; a window mapped
    // before it is placed by weston alone.
    waitForWindowManager("weston");
}

bool XSession::answers() const {
    return run({"xdpyinfo", {"-display", display_}, {}, {}}, 5s).succeeded();
}

void XSession::startOpenbox(bool bindings) {
    std::vector<std::string> args{"--sm-disable"};
    // The file with empty keyboard and mouse sections lies in the session's folder, so parallel
    // sessions do not share it. With bindings wanted, no file is named and openbox finds its
    // configuration by its own rules.
    if (!bindings) {
        const auto rc = home_ / "openbox-no-bindings.xml";
        writeFile(rc, "<?xml version=\"1.0\"?>\n<openbox_config xmlns=\"http://openbox.org/3.4/rc\">"
                      "<keyboard/><mouse/></openbox_config>\n");
        args.insert(args.end(), {"--config-file", rc.string()});
    }
    windowManager_ = start({"openbox", args, {}, home_.path()});
    waitForWindowManager("openbox");
}

void XSession::startMutter() {
    // Mutter wants a session bus of its own; the memory backend keeps its
    // settings out of any file.
    windowManager_ = start({"dbus-run-session",
                            {"--", "mutter", "--x11", "--replace", "--sm-disable"},
                            {{"XDG_RUNTIME_DIR", (home_ / "runtime").string()}, {"GSETTINGS_BACKEND", "memory"}},
                            home_.path()});
    waitForWindowManager("mutter");
}

void XSession::waitForWindowManager(const std::string& name) {
    // A running EWMH window manager names its check window on the root.
    const bool up = poll(20s, [&] {
        // xprop also exits with success when the property is not set, so its text has to be
        // checked for a window id.
        const auto r = run({"xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}, {}, {}}, 5s);
        return r.succeeded() && r.out.find("window id") != std::string::npos;
    });
    // Only a window it has managed shows that it handles the programs' windows.
    if (!up || !waitUntilManaging(display_, 20s)) {
        // Weston manages windows within the server process, so windowManager_ is null there and
        // the server's errors are reported instead.
        const std::string why = windowManager_ ? windowManager_->err() : server_->err();
        windowManager_.reset();
        server_.reset();
        throw std::runtime_error(name + " did not start on " + display_ + ": " + why);
    }
}

LaunchSpec XSession::inRoot(LaunchSpec spec) const {
    if (systemRoot_.empty()) return spec;
    // The program's name moves into the arguments before it is replaced. Under a root /r, "Xvfb
    // -br" becomes "minimal-root run /r -- Xvfb -br"; the environment and working folder stay as
    // given.
    spec.args.insert(spec.args.begin(), {"run", systemRoot_.string(), "--", spec.program});
    spec.program = std::string(MENDRIX_SOURCE_DIR) + "/tests/support/minimal-root";
    return spec;
}

std::map<std::string, std::string> XSession::environment() const {
    const std::string home = home_.path().string();
    const bool wayland = desktop_ == Desktop::Weston;
    std::map<std::string, std::string> env{{"DISPLAY", display_},
                                           {"QT_QPA_PLATFORM", wayland ? "" : "xcb"},
                                           {"WAYLAND_DISPLAY", wayland ? waylandSocket_ : ""},
                                           {"XDG_RUNTIME_DIR", wayland ? home + "/runtime" : ""},
                                           {"XAUTHORITY", ""},
                                           // What the window manager writes stays in the session's own folder.
                                           {"HOME", home},
                                           {"XDG_CONFIG_HOME", home + "/.config"},
                                           {"XDG_CACHE_HOME", home + "/.cache"},
                                           {"XDG_DATA_HOME", home + "/.local/share"}};
    // The options' variables replace the session's own of the same name, and start() and run() put
    // the spec's above both. If all three set HOME, the spec's value is used.
    for (const auto& [name, value] : extraEnvironment_) env[name] = value;
    return env;
}

std::unique_ptr<ChildProcess> XSession::start(LaunchSpec spec) const {
    // environment() builds a new map for each call, so what one program overrides does not reach
    // the next.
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
        // The pid is matched against the one a window states in its properties, so a window that
        // states none is not found. The exit status is not looked at: no ids in the output simply
        // means another try.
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
        // The title "Save (1)" becomes the pattern "^Save \(1\)$"; unescaped, the brackets would
        // form a group and match "Save 1" instead.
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
    // The full label is needed because the report also gives relative upper-left positions. If any
    // of the four numbers is missing the whole result is empty, so a caller does not get a
    // half-filled rectangle.
    const auto x = field(r.out, "Absolute upper-left X");
    const auto y = field(r.out, "Absolute upper-left Y");
    const auto width = field(r.out, "Width");
    const auto height = field(r.out, "Height");
    if (!x || !y || !width || !height) return std::nullopt;
    // A window that is mapped inside an unmapped parent is reported as "IsUnviewable", which does
    // not contain "IsViewable", so it counts as not viewable.
    return WindowInfo{QRect(*x, *y, *width, *height), r.out.find("IsViewable") != std::string::npos};
}

std::string XSession::windowName(WindowId window) const {
    std::string name = run({"xdotool", {"getwindowname", std::to_string(window)}, {}, {}}, 5s).out;
    // Only the newline that ends the tool's output is cut; one that belongs to the title stays. A
    // failed lookup is not told apart from an empty title.
    if (!name.empty() && name.back() == '\n') name.pop_back();
    return name;
}

std::vector<QRect> XSession::boundingShape(WindowId window) const {
    std::vector<QRect> rects;
    // A shape that cannot be read gives an empty list, whereas an unshaped window gives one
    // rectangle. value_or returns the vector by value, so the loop keeps it alive.
    for (const ShapeRect& r : readBoundingShape(display_, window).value_or(std::vector<ShapeRect>{}))
        rects.emplace_back(r.x, r.y, r.width, r.height);
    return rects;
}

QImage XSession::screenshot() const {
    const auto r = run({"import", {"-silent", "-window", "root", "png:-"}, {}, {}}, 20s);
    if (!r.succeeded()) return {};
    // The PNG comes through standard output and may contain zero bytes, so its size is passed
    // along. The conversion gives callers one pixel format whatever depth or palette the file has.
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
    // The limit also bounds the --sync calls, which block until the server shows the change.
    const auto r = run({"xdotool", std::move(args), {}, {}}, 10s);
    if (!r.succeeded()) throw std::runtime_error("xdotool failed: " + r.err);
}

void XSession::needInput() const {
    // A logic_error, since the test asked for something its desktop does not offer; failures of
    // the tools are runtime_error. The pointer and key calls check this before starting xdotool,
    // so no input reaches weston's server.
    if (!takesInput()) throw std::logic_error("no synthetic input on " + desktopName(desktop_));
}

void XSession::movePointer(int x, int y) const {
    needInput();
    // --sync returns once the pointer has moved, so a click that follows lands at the new place.
    xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y)});
}

void XSession::click(int button) const {
    needInput();
    xdotool({"click", std::to_string(button)});
}

void XSession::pressButton(int button) const {
    needInput();
    // The server keeps the button down after xdotool has exited, so moves made before
    // releaseButton form a drag.
    xdotool({"mousedown", std::to_string(button)});
}

void XSession::releaseButton(int button) const {
    needInput();
    xdotool({"mouseup", std::to_string(button)});
}

void XSession::focus(WindowId window) const {
    // Under a window manager the manager hands out the focus, asked through
    // _NET_ACTIVE_WINDOW; neither way is synthetic input.
    // Weston never reports the active window back, so there is nothing to wait for.
    if (desktop_ == Desktop::Bare) xdotool({"windowfocus", "--sync", std::to_string(window)});
    else if (desktop_ == Desktop::Weston) xdotool({"windowactivate", std::to_string(window)});
    else xdotool({"windowactivate", "--sync", std::to_string(window)});
}

void XSession::key(const std::string& keys) const {
    needInput();
    xdotool({"key", keys});
}

void XSession::type(const std::string& text) const {
    needInput();
    // The "--" ends the options, so that a text such as "-5" is typed rather than read as one.
    xdotool({"type", "--", text});
}

void XSession::closeWindow(WindowId window) const {
    // This is a message and not input, so it works on weston too. It only asks: the program
    // decides whether to close, and the window may still be there on return.
    if (!sendDeleteWindow(display_, window)) throw std::runtime_error("cannot send WM_DELETE_WINDOW on " + display_);
}

bool XSession::iconic(WindowId window) const {
    const auto r = run({"xprop", {"-id", hex(window), "WM_STATE"}, {}, {}}, 5s);
    // A window that is gone or has no WM_STATE lacks this text and counts as not iconic.
    return r.out.find("window state: Iconic") != std::string::npos;
}

std::optional<QPoint> XSession::pointer() const {
    const auto r = run({"xdotool", {"getmouselocation", "--shell"}, {}, {}}, 5s);
    std::istringstream lines(r.out);
    std::string line;
    std::optional<int> px, py;
    while (std::getline(lines, line)) {
        // The tool prints one NAME=value per line. rfind from position 0 tests only the start of
        // the line, so "X=512" gives 512 and the screen and window lines are passed over.
        if (line.rfind("X=", 0) == 0) px = std::stoi(line.substr(2));
        if (line.rfind("Y=", 0) == 0) py = std::stoi(line.substr(2));
    }
    if (!px || !py) return std::nullopt;
    return QPoint(*px, *py);
}

}  // namespace mendrix::test
