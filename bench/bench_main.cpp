// make bench: start-up, hover and peak memory of the menu, each measured
// side by side with a minimal program doing the same visible work, in
// alternating rounds (menu, floor, menu, floor, ...), reported as medians:
// on a warm page cache, from slow media served by bench-slow-medium, and
// for discs of growing size.
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench_disc.h"
#include "child_process.h"
#include "cleanup.h"
#include "slow_mount.h"
#include "x_probe.h"
#include "xvfb_server.h"

namespace mb = mendrix::bench;
using namespace std::chrono_literals;

namespace {

// Defaults for a run without arguments. The program paths come from macros set by the build; the
// medium server is the one program that parse offers no option for.
struct Options {
    int rounds = 7;
    int slowRounds = 3;
    int scaleRounds = 3;
    // Searched for the words warm, slow and scale, so their order and the separators do not
    // matter.
    std::string parts = "warm,slow,scale";
    int hoverMoves = 6000;
    std::string menu = MENDRIX_BINARY;
    std::string floor = BENCH_FLOOR;
    std::string hover = BENCH_HOVER;
    std::string medium = BENCH_SLOW_MEDIUM;
    bool keep = false;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the following argument and moves i past it, so the loop does not read the value as
        // an option. An option at the very end throws instead of reading beyond argv.
        auto value = [&] {
            if (i + 1 >= argc) throw std::runtime_error(a + " needs a value");
            return std::string(argv[++i]);
        };
        // Counts are raised to at least 1, and hover moves to at least 2, so 0 or a negative
        // number still measures something. Text that is not a number makes stoi throw, which ends
        // the bench in main. Program paths are made absolute because the children are started with
        // another working directory, where a relative path would point elsewhere.
        if (a == "--rounds") o.rounds = std::max(1, std::stoi(value()));
        else if (a == "--slow-rounds") o.slowRounds = std::max(1, std::stoi(value()));
        else if (a == "--scale-rounds") o.scaleRounds = std::max(1, std::stoi(value()));
        else if (a == "--parts") o.parts = value();
        else if (a == "--hover-moves") o.hoverMoves = std::max(2, std::stoi(value()));
        else if (a == "--menu") o.menu = std::filesystem::absolute(value()).string();
        else if (a == "--floor") o.floor = std::filesystem::absolute(value()).string();
        else if (a == "--hover") o.hover = std::filesystem::absolute(value()).string();
        else if (a == "--keep") o.keep = true;
        else throw std::runtime_error("unknown argument " + a +
                                      " (--rounds N, --slow-rounds N, --scale-rounds N, --parts warm,slow,scale, --hover-moves N,"
                                      " --menu PATH, --floor PATH, --hover PATH, --keep)");
    }
    return o;
}

// Works on a copy because it sorts. An even count averages the two middle values: 1, 2, 3, 10
// gives 2.5. An empty list gives 0, which looks like a real figure, so callers that may have no
// measurements test for that first.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double msBetween(mb::Clock::time_point a, mb::Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Milliseconds since the clock's own epoch. It is subtracted from the monotonic times the menu
// prints, which makes sense only while both count from the same origin.
double monotonicMs(mb::Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
}

struct Stage {
    std::string text;
    double sinceExec;
};

// Compared as a whole with the text of a trace line, so it has to equal the menu's mark to the
// letter.
constexpr const char* kDescriptionsRead = "(every description read)";

// What one start produced. A first frame and an error can occur together, when the skin showed but
// the descriptions were never marked as read; the parts therefore decide by firstFrameMs whether a
// start counts, and just print the error.
struct StartRun {
    double firstFrameMs = -1;    // -1: never seen
    double descriptionsMs = -1;  // the menu's own mark; -1: not printed
    long peakKiB = -1;
    std::vector<Stage> stages;   // the menu's own timestamps, from exec
    std::string error;
};

// "mendrix-stage <ms since start> <monotonic ms> <text>"; texts in
// parentheses are marks of work outside the stages.
void parseTrace(const std::string& text, double execMonotonic, StartRun& run) {
    // Appends to run.stages and never empties it, so a caller that parses the same growing log
    // again must clear the stages in between.
    std::istringstream in(text);
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string tag;
        double since = 0, mono = 0;
        // Skips whatever else the program wrote to the log, and lines with missing or unreadable
        // numbers.
        if (!(fields >> tag >> since >> mono) || tag != "mendrix-stage") continue;
        std::string rest;
        std::getline(fields, rest);
        if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
        // This test has to come before the next one, which drops texts that begin with a
        // parenthesis, this mark among them.
        if (rest == kDescriptionsRead) run.descriptionsMs = mono - execMonotonic;
        if (rest.rfind("(", 0) == 0) continue;
        // The program's own start is the monotonic time minus its running time. With exec at 5000,
        // a first line with 12 and 5040 puts the start at 5028, so loading took 28 ms and the
        // stage itself lies at 40 ms.
        if (first) run.stages.push_back({"(program start: libraries loaded)", mono - since - execMonotonic});
        first = false;
        run.stages.push_back({rest, mono - execMonotonic});
    }
}

// Borrows the server and the probe; both must outlive it.
struct Screen {
    const mb::XvfbServer& server;
    const mb::XProbe& probe;
};

// Where the disc's probe points lie on the screen with the window centred.
std::vector<mb::ScreenPoint> screenPoints(const Screen& screen, const mb::BenchDisc& disc) {
    // A 1920x1080 window on a 3840x2160 screen starts at (960, 540), so the probe at (1760, 90) is
    // looked for at (2720, 630). When the skin fills the screen the origin is (0, 0).
    const QPoint origin(screen.probe.screenWidth() / 2 - disc.spec.width / 2,
                        screen.probe.screenHeight() / 2 - disc.spec.height / 2);
    std::vector<mb::ScreenPoint> points;
    for (const auto& p : disc.probes) points.push_back({p.at + origin, p.colour});
    return points;
}

// The timeout is granted twice: once for the first frame and, when descriptions are awaited, once
// more from that moment.
struct RunPlan {
    std::chrono::seconds timeout{30};
    bool waitForDescriptions = false;
};

// Starts one program, polls the screen until the probe colours show, lets it settle, reads its
// peak memory, stops it and takes the stage times from its log. Failures are returned in error and
// not thrown, so one bad start does not end the bench.
StartRun runOnce(const std::vector<std::string>& argv, const std::string& workDir, const Screen& screen,
                 const std::vector<mb::ScreenPoint>& points, const std::string& errFile, const RunPlan& plan = {}) {
    StartRun run;
    // main sets the offscreen platform for the bench itself, so the X11 platform is named here
    // explicitly. The empty Wayland display and the dummy audio driver keep the child off the
    // desktop's own screen and sound.
    mb::Child child(argv, {{"DISPLAY", screen.server.display()}, {"QT_QPA_PLATFORM", "xcb"}, {"MENDRIX_TRACE_STAGES", "1"},
                           {"WAYLAND_DISPLAY", ""}, {"SDL_AUDIODRIVER", "dummy"}},
                    errFile, workDir);
    const double exec = monotonicMs(child.started());
    auto deadline = child.started() + plan.timeout;
    while (mb::Clock::now() < deadline) {
        // The time is taken after the probe has answered, so it includes that check and up to
        // about one polling pause. Menu and floor go through the same loop and bear the same cost.
        if (screen.probe.shows(points, 12)) {
            run.firstFrameMs = msBetween(child.started(), mb::Clock::now());
            break;
        }
        if (!child.running()) break;
        std::this_thread::sleep_for(1ms);
    }
    // A child that still runs was too slow; one that has gone ended by itself. The timeout is
    // reported in seconds.
    if (run.firstFrameMs < 0) {
        run.error = child.running() ? "no skin on screen within " + std::to_string(plan.timeout.count()) + " s"
                                    : "the program ended before its window showed";
    } else {
        deadline = mb::Clock::now() + plan.timeout;
        while (plan.waitForDescriptions && run.descriptionsMs < 0 && child.running() && mb::Clock::now() < deadline) {
            std::this_thread::sleep_for(5ms);
            // Reads the whole log again on each pass, just to find the descriptions mark. The
            // stages are thrown away because the final parse below collects them once from the
            // finished log.
            parseTrace(mb::ReadFile(errFile), exec, run);
            run.stages.clear();
        }
        // Let the first paint and anything it allocates settle.
        std::this_thread::sleep_for(300ms);
        // Must come before stop, since the kernel's peak figure can no longer be read once the
        // process is gone.
        run.peakKiB = mb::PeakResidentKiB(child.pid());
    }
    // Stopped before the last parse, so that no more lines arrive while the log is read.
    child.stop();
    parseTrace(mb::ReadFile(errFile), exec, run);
    // Does not overwrite an earlier error: a start without a first frame keeps its own message.
    if (plan.waitForDescriptions && run.descriptionsMs < 0 && run.error.empty())
        run.error = "the menu did not mark its descriptions read";
    return run;
}

struct HoverRound {
    double menuPerSecond = 0, floorPerSecond = 0;
};

// Unlike the start-up runs, one program is given the number of rounds and reports both sides, a
// line for each round. It gets the centre of the first button, (329, 185) on the warm disc, and
// the point (1600, 540), which lies outside the button column. The disc must have at least one
// button.
std::vector<HoverRound> runHover(const Options& o, const mb::BenchDisc& disc, const std::string& errFile,
                                 std::string& error) {
    const QRect b = disc.buttons.front();
    mb::Child child({o.hover, disc.ini, std::to_string(o.rounds), std::to_string(o.hoverMoves),
                     std::to_string(b.center().x()), std::to_string(b.center().y()), "1600", "540"},
                    {{"QT_QPA_PLATFORM", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}}, errFile, disc.folder);
    const auto deadline = child.started() + 300s;
    while (child.running() && mb::Clock::now() < deadline) std::this_thread::sleep_for(20ms);
    // Rounds already in the log are still collected and used after a timeout; warmPart shows this
    // message only if no ratio can be formed.
    if (child.running()) error = "the hover program did not finish within 300 s";
    std::vector<HoverRound> rounds;
    std::istringstream in(mb::ReadFile(errFile));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string tag;
        HoverRound r;
        // Lines that lack the tag or either number are ignored, so other output in the log does no
        // harm.
        if (fields >> tag >> r.menuPerSecond >> r.floorPerSecond && tag == "hover-round") rounds.push_back(r);
    }
    if (rounds.empty() && error.empty()) error = "the hover program reported nothing; see " + errFile;
    return rounds;
}

void printStages(const std::vector<StartRun>& runs, double firstFrame) {
    // Stages by name in the order of the first complete run.
    const StartRun* reference = nullptr;
    // The run with the most stages sets the rows, the earlier one on a tie; a start that broke off
    // early would hide later stages.
    for (const auto& r : runs)
        if (!r.stages.empty() && (!reference || r.stages.size() > reference->stages.size())) reference = &r;
    if (!reference) {
        std::printf("  (the menu printed no stage timestamps: is MENDRIX_TRACE_STAGES wired in?)\n");
        return;
    }
    std::vector<std::pair<std::string, double>> rows;
    // A run counts for a row only if it has the same text at the same position, so a run with a
    // missing stage does not mix its times into another stage. The reference itself matches, so
    // the list is never empty.
    for (size_t i = 0; i < reference->stages.size(); ++i) {
        std::vector<double> at;
        for (const auto& r : runs)
            if (i < r.stages.size() && r.stages[i].text == reference->stages[i].text) at.push_back(r.stages[i].sinceExec);
        rows.push_back({reference->stages[i].text, median(at)});
    }
    rows.push_back({"(skin on screen)", firstFrame});
    std::printf("  %9s %9s  %s\n", "at ms", "takes ms", "stage (menu, median from exec)");
    std::printf("  %9.1f %9.1f  %s\n", 0.0, rows.front().second, "exec, dynamic loading");
    // A stage lasts until the next row begins: rows at 28 and 40 ms give 12 ms. These are
    // differences between medians, not medians of durations, and one turns negative if a stage is
    // logged after the skin was seen. The last row has no successor and so no duration.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i + 1 < rows.size())
            std::printf("  %9.1f %9.1f  %s\n", rows[i].second, rows[i + 1].second - rows[i].second, rows[i].first.c_str());
        else
            std::printf("  %9.1f %9s  %s\n", rows[i].second, "", rows[i].first.c_str());
    }
}

// The format must hold exactly one conversion for a double. The scale is applied after the median;
// memory columns pass 1/1024 to turn KiB into MiB.
std::string side(const std::vector<double>& v, const char* format, double scale = 1) {
    char text[64];
    if (v.empty()) return "not measured";
    std::snprintf(text, sizeof text, format, median(v) * scale);
    return text;
}

// Divides one median by the other: 120 ms against 150 ms gives "0.80 x". An empty side or a zero
// divisor gives a dash.
std::string ratio(const std::vector<double>& a, const std::vector<double>& b) {
    char text[32];
    if (a.empty() || b.empty() || median(b) <= 0) return "-";
    std::snprintf(text, sizeof text, "%.2f x", median(a) / median(b));
    return text;
}

// Removes the bench's folder however the run ends, unless asked to keep it.
class Workspace {
public:
    explicit Workspace(bool keep) : keep_(keep) {
        // A writable array, because mkdtemp replaces the six X in place.
        char pattern[] = "/tmp/mendrix-bench-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
        // A folder to be kept is not registered, so the clean-up on signals is not told about it.
        if (!keep_) mb::RegisterFolder(folder_);
    }
    ~Workspace() {
        if (keep_) {
            std::printf("\nKept %s (logs of each run are there)\n", folder_.c_str());
            return;
        }
        // The overload with an error code is used because an exception leaving a destructor would
        // end the program. The folder is unregistered after the removal, so a signal that arrives
        // meanwhile still finds it listed.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        mb::UnregisterFolder(folder_);
    }
    const std::string& folder() const { return folder_; }

private:
    bool keep_;
    std::string folder_;
};

double kib(const std::string& f) { return double(std::filesystem::file_size(f)) / 1024.0; }

// Measures start-up, hover and memory on one disc with eight plain buttons. Start-up and memory
// come from the same starts; hover comes from a separate program afterwards. The sections are
// printed once the measuring is done, the errors of single rounds as they occur.
void warmPart(const Options& o, const std::string& folder, const Screen& screen) {
    std::filesystem::create_directory(folder + "/warm");
    const mb::BenchDisc disc = mb::MakeBenchDisc(folder + "/warm");
    std::printf("Warm page cache. Disc: three %dx%d JPEG skins (%.0f, %.0f, %.0f KiB), splash.bmp, 8 buttons\n",
                mb::kSkinWidth, mb::kSkinHeight, kib(disc.normal), kib(disc.over), kib(disc.click));
    std::printf("%d rounds, menu and floor alternating; medians\n\n", o.rounds);
    std::fflush(stdout);
    const auto points = screenPoints(screen, disc);
    const std::string& dir = disc.folder;

    // The menu finds its skins through the ini file, while the floor gets the three JPEGs directly
    // and knows nothing of buttons.
    const std::vector<std::string> menuArgs{o.menu, disc.ini};
    const std::vector<std::string> floorArgs{o.floor, disc.normal, disc.over, disc.click};
    // One unmeasured run of each brings the files and libraries into the page cache.
    runOnce(menuArgs, dir, screen, points, dir + "/menu-warm.err");
    runOnce(floorArgs, dir, screen, points, dir + "/floor-warm.err");

    std::vector<StartRun> menuRuns, floorRuns;
    std::vector<double> menuFrame, floorFrame, frameRatio, menuPeak, floorPeak;
    // The two take turns within each round, so a slow drift of the machine, such as heat or
    // background load, weighs on both alike.
    for (int r = 0; r < o.rounds; ++r) {
        const std::string n = std::to_string(r);
        menuRuns.push_back(runOnce(menuArgs, dir, screen, points, dir + "/menu-" + n + ".err"));
        floorRuns.push_back(runOnce(floorArgs, dir, screen, points, dir + "/floor-" + n + ".err"));
        const StartRun& m = menuRuns.back();
        const StartRun& f = floorRuns.back();
        if (!m.error.empty()) std::printf("  round %d: menu: %s\n", r, m.error.c_str());
        if (!f.error.empty()) std::printf("  round %d: floor: %s\n", r, f.error.c_str());
        // The peak is stored only with a first frame, because runOnce does not read it otherwise
        // and leaves -1.
        if (m.firstFrameMs >= 0) menuFrame.push_back(m.firstFrameMs), menuPeak.push_back(double(m.peakKiB));
        if (f.firstFrameMs >= 0) floorFrame.push_back(f.firstFrameMs), floorPeak.push_back(double(f.peakKiB));
        // Needs both halves of the round, so this list can be shorter than the other two. If it
        // has an entry, both of them have one too, which the printing below relies on.
        if (m.firstFrameMs >= 0 && f.firstFrameMs >= 0) frameRatio.push_back(m.firstFrameMs / f.firstFrameMs);
    }

    std::string hoverError;
    const auto hover = runHover(o, disc, dir + "/hover.err", hoverError);
    std::vector<double> menuHover, floorHover, hoverRatio;
    for (const auto& h : hover) {
        menuHover.push_back(h.menuPerSecond);
        floorHover.push_back(h.floorPerSecond);
        if (h.floorPerSecond > 0) hoverRatio.push_back(h.menuPerSecond / h.floorPerSecond);
    }

    const double skinBytes = double(mb::kSkinWidth) * mb::kSkinHeight * 4;
    std::printf("1. Start to first frame (exec to the normal skin on screen)\n");
    std::printf("   menu %s, floor %s", side(menuFrame, "%.1f ms").c_str(), side(floorFrame, "%.1f ms").c_str());
    // Two ways to compare. With menu 90, 100, 130 and floor 100, 80, 120 the medians give 100 /
    // 100 = 1.00, while the ratios of the rounds are 0.90, 1.25 and 1.08 with a median of 1.08.
    // The second compares starts that ran next to each other.
    if (!frameRatio.empty())
        std::printf(": ratio %.2f x floor (median of rounds %.2f x)", median(menuFrame) / median(floorFrame),
                    median(frameRatio));
    std::printf("   goal <= 1.0, aim 0.7\n");
    if (!menuFrame.empty()) printStages(menuRuns, median(menuFrame));

    std::printf("2. Hover (enter and leave transitions per second, offscreen, %d moves a round)\n", o.hoverMoves);
    if (hoverRatio.empty()) {
        std::printf("   not measured: %s\n", hoverError.c_str());
    } else {
        std::printf("   menu %.0f /s, floor %.0f /s: ratio %.2f x floor (median of rounds %.2f x)   goal >= 0.9\n",
                    median(menuHover), median(floorHover), median(menuHover) / median(floorHover), median(hoverRatio));
    }

    std::printf("3. Peak resident memory (VmHWM after loading)\n");
    std::printf("   menu %s, floor %s", side(menuPeak, "%.1f MiB", 1 / 1024.0).c_str(),
                side(floorPeak, "%.1f MiB", 1 / 1024.0).c_str());
    if (!menuPeak.empty() && !floorPeak.empty()) {
        // Peaks are in KiB, so this is in bytes. An extra 16200 KiB is 16588800 bytes, which is
        // exactly two skins of 1920 x 1080 x 4 and prints as 15.8 MiB and 1.00.
        const double extra = (median(menuPeak) - median(floorPeak)) * 1024;
        std::printf(": menu = floor + %.1f MiB = floor + %.2f x two skins", extra / 1048576.0, extra / (2 * skinBytes));
    }
    std::printf("   goal <= floor + %.1f MiB (two 1920x1080x4 skins)\n\n", 2 * skinBytes / 1048576.0);
    std::fflush(stdout);
}

// The name is handed to the medium server; the text is merely printed and has to be kept in step
// with the preset by hand.
struct Preset {
    const char* name;
    const char* text;
};

void slowPart(const Options& o, const std::string& folder, const Screen& screen) {
    std::printf("4. Slow media: the disc served by bench-slow-medium (FUSE, direct I/O, one head; a read that does\n"
                "   not continue the last one pays the access time), the programs started from the local disk\n");
    // Without the means to mount, the part prints the reason and returns normally, so a scale part
    // that was asked for still runs.
    if (const std::string why = mb::SlowMount::Unavailable(); !why.empty()) {
        std::printf("   not measured: %s\n\n", why.c_str());
        return;
    }
    const std::string source = folder + "/slow-disc";
    std::filesystem::create_directory(source);
    // The disc is written to the local folder and the mounts serve that same folder, so probe
    // colours decoded here also hold for the skins read through the medium. The 101 buttons are
    // repeated as a divisor in the average below.
    const mb::BenchDisc local = mb::MakeBenchDisc(source, {mb::kSkinWidth, mb::kSkinHeight, 101, true, true});
    double descriptionBytes = 0;
    for (const auto& f : local.files)
        if (f.rfind("info/", 0) == 0) descriptionBytes += double(std::filesystem::file_size(source + "/" + f));
    std::printf("   Disc: three %dx%d JPEG skins (%.0f KiB together), splash.bmp, start/hover/click WAVs,\n"
                "   101 buttons each with its own RTF description (%.1f KiB each on average)\n",
                mb::kSkinWidth, mb::kSkinHeight, kib(local.normal) + kib(local.over) + kib(local.click),
                descriptionBytes / 101 / 1024);
    std::printf("   %d rounds a preset, menu and floor alternating; medians. Ratios against the floor's first frame.\n",
                o.slowRounds);
    std::printf("   %-6s %-24s %10s %10s %8s   %s\n", "preset", "figure", "menu", "floor", "ratio", "reads a start (menu / floor)");
    std::fflush(stdout);
    const auto points = screenPoints(screen, local);
    for (const Preset& preset : {Preset{"cd24", "3.6 MB/s, 80 ms"}, Preset{"usb2", "20 MB/s, 1 ms"}}) {
        // Lives for one pass of the loop, so this preset's mount object is destroyed before the
        // next one is created.
        const mb::SlowMount mount(o.medium, preset.name, source, folder + "/medium-" + preset.name,
                                  folder + "/medium-" + preset.name + ".log");
        const std::string m = mount.mountPoint();
        const std::vector<std::string> menuArgs{o.menu, m + "/mendrix.ini"};
        const std::vector<std::string> floorArgs{o.floor, m + "/normal.jpg", m + "/over.jpg", m + "/click.jpg"};
        // Only the menu waits for descriptions. The floor never reads any, so waiting would use up
        // the timeout and report an error.
        const RunPlan menuPlan{std::chrono::seconds(180), true}, floorPlan{std::chrono::seconds(180), false};
        std::vector<double> menuFrame, floorFrame, menuTexts;
        std::vector<mb::MediumReads> menuReads, floorReads;
        for (int r = 0; r < o.slowRounds; ++r) {
            const std::string n = folder + "/" + preset.name + "-" + std::to_string(r);
            // A mark before each start and a count after it assign the logged reads to that start.
            // Since runOnce returns late, the figures cover the reads up to the stop, for the menu
            // including its descriptions, not just those before the first frame.
            long mark = mount.logMark();
            const StartRun menu = runOnce(menuArgs, folder, screen, points, n + "-menu.err", menuPlan);
            menuReads.push_back(mount.readsSince(mark));
            mark = mount.logMark();
            const StartRun floor = runOnce(floorArgs, folder, screen, points, n + "-floor.err", floorPlan);
            floorReads.push_back(mount.readsSince(mark));
            if (!menu.error.empty()) std::printf("   round %d: menu: %s\n", r, menu.error.c_str());
            if (!floor.error.empty()) std::printf("   round %d: floor: %s\n", r, floor.error.c_str());
            if (menu.firstFrameMs >= 0) menuFrame.push_back(menu.firstFrameMs);
            if (menu.descriptionsMs >= 0) menuTexts.push_back(menu.descriptionsMs);
            if (floor.firstFrameMs >= 0) floorFrame.push_back(floor.firstFrameMs);
        }
        // Takes the median of each figure by itself, so the three numbers in a cell may stem from
        // different rounds.
        auto reads = [](const std::vector<mb::MediumReads>& v) {
            std::vector<double> requests, accesses, megabytes;
            for (const auto& r : v)
                requests.push_back(double(r.requests)), accesses.push_back(double(r.accesses)),
                    megabytes.push_back(r.megabytes);
            char text[96];
            std::snprintf(text, sizeof text, "%.0f requests, %.0f accesses, %.2f MB", median(requests),
                          median(accesses), median(megabytes));
            return std::string(text);
        };
        std::printf("   %-6s %-24s %10s %10s %8s   %s / %s\n", preset.name, "start to first frame",
                    side(menuFrame, "%.0f ms").c_str(), side(floorFrame, "%.0f ms").c_str(),
                    ratio(menuFrame, floorFrame).c_str(), reads(menuReads).c_str(), reads(floorReads).c_str());
        // The floor has no such figure, so its column stays blank and the ratio is taken against
        // its first frame.
        std::printf("   %-6s %-24s %10s %10s %8s   (%s)\n", "", "every description readable",
                    side(menuTexts, "%.0f ms").c_str(), "", ratio(menuTexts, floorFrame).c_str(), preset.text);
        std::fflush(stdout);
    }
    std::printf("   goals: first frame <= 1.0 x floor, aim 0.8, with 101 described buttons\n\n");
}

void scalePart(const Options& o, const std::string& folder) {
    std::printf("5. Scale: warm page cache, every disc with sounds and one RTF description a button; %d rounds\n"
                "   a cell, menu and floor alternating; medians. The floor reads the same skins.\n",
                o.scaleRounds);
    std::printf("   %-10s %7s %10s %10s %8s %10s %10s\n", "skins", "buttons", "start", "floor", "ratio", "peak",
                "floor peak");
    std::fflush(stdout);
    // A screen of its own, large enough for the bigger skin. The 1920x1080 windows are centred on
    // it too, so screen size does not differ between the cells.
    const mb::XvfbServer server(3840, 2160, folder + "/xvfb-scale.log");
    const mb::XProbe probe(server.display());
    const Screen screen{server, probe};
    const RunPlan plan{std::chrono::seconds(60), true};
    for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)}) {
        for (const int buttons : {8, 32, 101}) {
            // Width and button count together make the name unique for each of the six cells, so
            // no disc or log overwrites another.
            const std::string dir =
                folder + "/scale-" + std::to_string(size.width()) + "-" + std::to_string(buttons);
            std::filesystem::create_directory(dir);
            const mb::BenchDisc disc = mb::MakeBenchDisc(dir, {size.width(), size.height(), buttons, true, true});
            const auto points = screenPoints(screen, disc);
            const std::vector<std::string> menuArgs{o.menu, disc.ini};
            const std::vector<std::string> floorArgs{o.floor, disc.normal, disc.over, disc.click};
            runOnce(menuArgs, dir, screen, points, dir + "/menu-warm.err", plan);
            std::vector<double> start, floorStart, peak, floorPeak;
            for (int r = 0; r < o.scaleRounds; ++r) {
                const std::string n = dir + "/" + std::to_string(r);
                const StartRun m = runOnce(menuArgs, dir, screen, points, n + "-menu.err", plan);
                // Runs with the default plan: 30 s and no wait for descriptions. The menu's peak,
                // in contrast, is read after its descriptions are in or the wait has ended.
                const StartRun f = runOnce(floorArgs, dir, screen, points, n + "-floor.err");
                if (!m.error.empty()) std::printf("   round %d: menu: %s\n", r, m.error.c_str());
                if (!f.error.empty()) std::printf("   round %d: floor: %s\n", r, f.error.c_str());
                if (m.firstFrameMs >= 0) start.push_back(m.firstFrameMs), peak.push_back(double(m.peakKiB));
                if (f.firstFrameMs >= 0) floorStart.push_back(f.firstFrameMs), floorPeak.push_back(double(f.peakKiB));
            }
            const std::string skins = std::to_string(size.width()) + "x" + std::to_string(size.height());
            std::printf("   %-10s %7d %10s %10s %8s %10s %10s\n", skins.c_str(), buttons, side(start, "%.0f ms").c_str(),
                        side(floorStart, "%.0f ms").c_str(), ratio(start, floorStart).c_str(),
                        side(peak, "%.1f MiB", 1 / 1024.0).c_str(), side(floorPeak, "%.1f MiB", 1 / 1024.0).c_str());
            std::fflush(stdout);
        }
    }
    std::printf("   goal: start and memory grow with the skins' pixels and stay flat from 8 to 101 buttons\n");
}

int run(const Options& o) {
    // Declared first and so destroyed last, after the servers whose logs lie in the folder.
    const Workspace workspace(o.keep);
    const std::string& folder = workspace.folder();
    std::printf("Bench folder %s\nMenu %s\nFloor %s\n\n", folder.c_str(), o.menu.c_str(), o.floor.c_str());
    std::fflush(stdout);
    const bool warm = o.parts.find("warm") != std::string::npos;
    const bool slow = o.parts.find("slow") != std::string::npos;
    // Warm and slow share one full-HD server. The block ends before scalePart starts its own, so
    // the two servers do not run at once. The probe is declared after the server it connects to
    // and therefore goes first.
    if (warm || slow) {
        const mb::XvfbServer server(mb::kSkinWidth, mb::kSkinHeight, folder + "/xvfb.log");
        const mb::XProbe probe(server.display());
        const Screen screen{server, probe};
        if (warm) warmPart(o, folder, screen);
        if (slow) slowPart(o, folder, screen);
    }
    if (o.parts.find("scale") != std::string::npos) scalePart(o, folder);
    // Rounds that failed are printed but do not change the exit status; only an exception makes it
    // 1.
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before any temporary folder exists, so there is no moment when a signal could leave
    // one behind unhandled.
    mb::CleanUpOnSignals();
    // Qt chooses its platform when the application object is built, so this has to be set before.
    // The bench draws into images and opens no window, so it needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    try {
        // Catching here makes sure the stack is unwound, so Workspace and the server objects are
        // destroyed even when a part throws.
        return run(parse(argc, argv));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mendrix-bench: %s\n", e.what());
        return 1;
    }
}
