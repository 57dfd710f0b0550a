// make bench: start-up, hover and peak memory of the menu, each measured
// side by side with a minimal program doing the same visible work, in
// alternating rounds (menu, floor, menu, floor, ...), reported as medians.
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
#include "x_probe.h"
#include "xvfb_server.h"

namespace mb = mendrix::bench;
using namespace std::chrono_literals;

namespace {

struct Options {
    int rounds = 7;
    int hoverMoves = 6000;
    std::string menu = MENDRIX_BINARY;
    std::string floor = BENCH_FLOOR;
    std::string hover = BENCH_HOVER;
    bool keep = false;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&] {
            if (i + 1 >= argc) throw std::runtime_error(a + " needs a value");
            return std::string(argv[++i]);
        };
        if (a == "--rounds") o.rounds = std::max(1, std::stoi(value()));
        else if (a == "--hover-moves") o.hoverMoves = std::max(2, std::stoi(value()));
        else if (a == "--menu") o.menu = value();
        else if (a == "--floor") o.floor = value();
        else if (a == "--hover") o.hover = value();
        else if (a == "--keep") o.keep = true;
        else throw std::runtime_error("unknown argument " + a +
                                      " (--rounds N, --hover-moves N, --menu PATH, --floor PATH, --hover PATH, --keep)");
    }
    return o;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double msBetween(mb::Clock::time_point a, mb::Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double monotonicMs(mb::Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
}

struct Stage {
    std::string text;
    double sinceExec;
};

struct StartRun {
    double firstFrameMs = -1;  // -1: never seen
    long peakKiB = -1;
    std::vector<Stage> stages;  // the menu's own timestamps, from exec
    std::string error;
};

// "mendrix-stage <ms since start> <monotonic ms> <text>"
std::vector<Stage> parseStages(const std::string& text, double execMonotonic) {
    std::vector<Stage> stages;
    std::istringstream in(text);
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string tag;
        double since = 0, mono = 0;
        if (!(fields >> tag >> since >> mono) || tag != "mendrix-stage") continue;
        std::string rest;
        std::getline(fields, rest);
        if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
        if (first) stages.push_back({"(program start: libraries loaded)", mono - since - execMonotonic});
        first = false;
        stages.push_back({rest, mono - execMonotonic});
    }
    return stages;
}

StartRun runOnce(const std::vector<std::string>& argv, const std::string& workDir, const std::string& display,
                 const mb::XProbe& probe, const std::vector<mb::ScreenPoint>& points, const std::string& errFile) {
    StartRun run;
    mb::Child child(argv, {{"DISPLAY", display}, {"QT_QPA_PLATFORM", "xcb"}, {"MENDRIX_TRACE_STAGES", "1"},
                           {"WAYLAND_DISPLAY", ""}, {"SDL_AUDIODRIVER", "dummy"}},
                    errFile, workDir);
    const auto deadline = child.started() + 30s;
    while (mb::Clock::now() < deadline) {
        if (probe.shows(points, 12)) {
            run.firstFrameMs = msBetween(child.started(), mb::Clock::now());
            break;
        }
        if (!child.running()) break;
        std::this_thread::sleep_for(1ms);
    }
    if (run.firstFrameMs < 0) {
        run.error = child.running() ? "no skin on screen within 30 s" : "the program ended before its window showed";
    } else {
        // Let the first paint and anything it allocates settle.
        std::this_thread::sleep_for(300ms);
        run.peakKiB = mb::PeakResidentKiB(child.pid());
    }
    child.stop();
    run.stages = parseStages(mb::ReadFile(errFile), monotonicMs(child.started()));
    return run;
}

struct HoverRound {
    double menuPerSecond = 0, floorPerSecond = 0;
};

std::vector<HoverRound> runHover(const Options& o, const mb::BenchDisc& disc, const std::string& errFile,
                                 std::string& error) {
    const QRect b = disc.buttons.front();
    mb::Child child({o.hover, disc.ini, std::to_string(o.rounds), std::to_string(o.hoverMoves),
                     std::to_string(b.center().x()), std::to_string(b.center().y()), "1600", "540"},
                    {{"QT_QPA_PLATFORM", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}}, errFile, disc.folder);
    const auto deadline = child.started() + 300s;
    while (child.running() && mb::Clock::now() < deadline) std::this_thread::sleep_for(20ms);
    if (child.running()) error = "the hover program did not finish within 300 s";
    std::vector<HoverRound> rounds;
    std::istringstream in(mb::ReadFile(errFile));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string tag;
        HoverRound r;
        if (fields >> tag >> r.menuPerSecond >> r.floorPerSecond && tag == "hover-round") rounds.push_back(r);
    }
    if (rounds.empty() && error.empty()) error = "the hover program reported nothing; see " + errFile;
    return rounds;
}

void printStages(const std::vector<StartRun>& runs, double firstFrame) {
    // Stages by name in the order of the first complete run.
    const StartRun* reference = nullptr;
    for (const auto& r : runs)
        if (!r.stages.empty() && (!reference || r.stages.size() > reference->stages.size())) reference = &r;
    if (!reference) {
        std::printf("  (the menu printed no stage timestamps: is MENDRIX_TRACE_STAGES wired in?)\n");
        return;
    }
    std::vector<std::pair<std::string, double>> rows;
    for (size_t i = 0; i < reference->stages.size(); ++i) {
        std::vector<double> at;
        for (const auto& r : runs)
            if (i < r.stages.size() && r.stages[i].text == reference->stages[i].text) at.push_back(r.stages[i].sinceExec);
        rows.push_back({reference->stages[i].text, median(at)});
    }
    rows.push_back({"(skin on screen)", firstFrame});
    std::printf("  %9s %9s  %s\n", "at ms", "takes ms", "stage (menu, median from exec)");
    std::printf("  %9.1f %9.1f  %s\n", 0.0, rows.front().second, "exec, dynamic loading");
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i + 1 < rows.size())
            std::printf("  %9.1f %9.1f  %s\n", rows[i].second, rows[i + 1].second - rows[i].second, rows[i].first.c_str());
        else
            std::printf("  %9.1f %9s  %s\n", rows[i].second, "", rows[i].first.c_str());
    }
}

int run(const Options& o) {
    char pattern[] = "/tmp/mendrix-bench-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder");
    const std::string folder = pattern;
    const mb::BenchDisc disc = mb::MakeBenchDisc(folder);
    auto size = [](const std::string& f) { return double(std::filesystem::file_size(f)) / 1024.0; };
    std::printf("Bench disc %s: three %dx%d JPEG skins (%.0f, %.0f, %.0f KiB), splash.bmp, 8 buttons\n",
                folder.c_str(), mb::kSkinWidth, mb::kSkinHeight, size(disc.normal), size(disc.over), size(disc.click));
    std::printf("Menu %s\nFloor %s\n%d rounds, menu and floor alternating; medians\n\n", o.menu.c_str(),
                o.floor.c_str(), o.rounds);
    std::fflush(stdout);

    const mb::XvfbServer server(mb::kSkinWidth, mb::kSkinHeight, folder + "/xvfb.log");
    const mb::XProbe probe(server.display());
    const QPoint origin(probe.screenWidth() / 2 - mb::kSkinWidth / 2, probe.screenHeight() / 2 - mb::kSkinHeight / 2);
    std::vector<mb::ScreenPoint> points;
    for (const auto& p : disc.probes) points.push_back({p.at + origin, p.colour});

    const std::vector<std::string> menuArgs{o.menu, disc.ini};
    const std::vector<std::string> floorArgs{o.floor, disc.normal, disc.over, disc.click};
    // One unmeasured run of each brings the files and libraries into the page cache.
    runOnce(menuArgs, folder, server.display(), probe, points, folder + "/menu-warm.err");
    runOnce(floorArgs, folder, server.display(), probe, points, folder + "/floor-warm.err");

    std::vector<StartRun> menuRuns, floorRuns;
    std::vector<double> menuFrame, floorFrame, frameRatio, menuPeak, floorPeak;
    for (int r = 0; r < o.rounds; ++r) {
        const std::string n = std::to_string(r);
        menuRuns.push_back(runOnce(menuArgs, folder, server.display(), probe, points, folder + "/menu-" + n + ".err"));
        floorRuns.push_back(runOnce(floorArgs, folder, server.display(), probe, points, folder + "/floor-" + n + ".err"));
        const StartRun& m = menuRuns.back();
        const StartRun& f = floorRuns.back();
        if (!m.error.empty()) std::printf("  round %d: menu: %s\n", r, m.error.c_str());
        if (!f.error.empty()) std::printf("  round %d: floor: %s\n", r, f.error.c_str());
        if (m.firstFrameMs >= 0) menuFrame.push_back(m.firstFrameMs), menuPeak.push_back(double(m.peakKiB));
        if (f.firstFrameMs >= 0) floorFrame.push_back(f.firstFrameMs), floorPeak.push_back(double(f.peakKiB));
        if (m.firstFrameMs >= 0 && f.firstFrameMs >= 0) frameRatio.push_back(m.firstFrameMs / f.firstFrameMs);
    }

    std::string hoverError;
    const auto hover = runHover(o, disc, folder + "/hover.err", hoverError);
    std::vector<double> menuHover, floorHover, hoverRatio;
    for (const auto& h : hover) {
        menuHover.push_back(h.menuPerSecond);
        floorHover.push_back(h.floorPerSecond);
        if (h.floorPerSecond > 0) hoverRatio.push_back(h.menuPerSecond / h.floorPerSecond);
    }

    const double skinBytes = double(mb::kSkinWidth) * mb::kSkinHeight * 4;
    auto side = [](const std::vector<double>& v, const char* format, double scale = 1) {
        char text[64];
        if (v.empty()) return std::string("not measured");
        std::snprintf(text, sizeof text, format, median(v) * scale);
        return std::string(text);
    };
    std::printf("1. Start to first frame (exec to the normal skin on screen)\n");
    std::printf("   menu %s, floor %s", side(menuFrame, "%.1f ms").c_str(), side(floorFrame, "%.1f ms").c_str());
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
        const double extra = (median(menuPeak) - median(floorPeak)) * 1024;
        std::printf(": menu = floor + %.1f MiB = floor + %.2f x two skins", extra / 1048576.0, extra / (2 * skinBytes));
    }
    std::printf("   goal <= floor + %.1f MiB (two 1920x1080x4 skins)\n", 2 * skinBytes / 1048576.0);
    if (o.keep) {
        std::printf("\nKept %s (logs of each run are there)\n", folder.c_str());
    } else {
        std::filesystem::remove_all(folder);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    try {
        return run(parse(argc, argv));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mendrix-bench: %s\n", e.what());
        return 1;
    }
}
