// A read-only FUSE file system that serves a folder as a slow medium would:
// no page cache (direct I/O), the folder's files laid out one after another
// on one track in 2048-byte sectors, a read that does not start among the
// sectors of the last one or in the sector after them pays an access time,
// and every byte costs its share of a throughput limit. One head: requests are
// served one at a time, in the order they arrive.
//
//   bench-slow-medium [--preset cd24|usb2] [--rate MB/s] [--access ms]
//                     [--log FILE] SOURCE MOUNTPOINT
//
// Runs in the foreground until unmounted or sent SIGTERM, and ends when the
// process that started it ends.
#define FUSE_USE_VERSION 31

#include <fuse3/fuse.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Medium {
    std::string source;
    double bytesPerSecond = 3.6e6;
    double accessSeconds = 0.080;
    std::map<std::string, long long> start;  // where each file lies on the track
    std::mutex head;
    long long headAt = -1;  // unknown until the first read
    long long lastFirstSector = -1;
    Clock::time_point busyUntil{};
    std::FILE* log = nullptr;
};

Medium medium;

constexpr long long kSector = 2048;

// A sorted walk, each folder's files before its subfolders'.
void layOut(const fs::path& folder, const std::string& prefix, long long& next) {
    std::vector<fs::directory_entry> entries{fs::directory_iterator(folder), fs::directory_iterator()};
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.path() < b.path(); });
    for (const auto& e : entries) {
        if (!e.is_regular_file()) continue;
        medium.start[prefix + "/" + e.path().filename().string()] = next;
        next += (static_cast<long long>(e.file_size()) + kSector - 1) / kSector * kSector;
    }
    for (const auto& e : entries)
        if (e.is_directory()) layOut(e.path(), prefix + "/" + e.path().filename().string(), next);
}

std::string real(const char* path) { return medium.source + path; }

int getattrOp(const char* path, struct stat* st, fuse_file_info*) {
    if (::lstat(real(path).c_str(), st) != 0) return -errno;
    st->st_mode &= ~static_cast<mode_t>(0222);
    return 0;
}

int readdirOp(const char* path, void* buf, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags) {
    DIR* d = ::opendir(real(path).c_str());
    if (!d) return -errno;
    while (dirent* e = ::readdir(d)) fill(buf, e->d_name, nullptr, 0, fuse_fill_dir_flags{});
    ::closedir(d);
    return 0;
}

int openOp(const char* path, fuse_file_info* fi) {
    if ((fi->flags & O_ACCMODE) != O_RDONLY) return -EROFS;
    const int fd = ::open(real(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -errno;
    fi->fh = static_cast<uint64_t>(fd);
    fi->direct_io = 1;
    fi->keep_cache = 0;
    return 0;
}

int releaseOp(const char*, fuse_file_info* fi) {
    ::close(static_cast<int>(fi->fh));
    return 0;
}

int readOp(const char* path, char* buf, size_t size, off_t offset, fuse_file_info* fi) {
    const ssize_t n = ::pread(static_cast<int>(fi->fh), buf, size, offset);
    if (n < 0) return -errno;
    const auto found = medium.start.find(path);
    const long long at = (found == medium.start.end() ? 0 : found->second) + offset;
    std::lock_guard<std::mutex> lock(medium.head);
    // The drive reads whole sectors and keeps the last request's in its
    // buffer: a read that starts among those, or in the sector after them,
    // needs no access.
    const long long sector = at / kSector;
    const bool seek = medium.headAt < 0 || sector < medium.lastFirstSector || sector > (medium.headAt - 1) / kSector + 1;
    const double seconds = (seek ? medium.accessSeconds : 0) + double(n) / medium.bytesPerSecond;
    medium.lastFirstSector = sector;
    medium.headAt = std::max(at + n, at + 1);
    medium.busyUntil = std::max(medium.busyUntil, Clock::now()) +
                       std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::this_thread::sleep_until(medium.busyUntil);
    if (medium.log) {
        std::fprintf(medium.log, "%s %lld %zd %d\n", path, static_cast<long long>(offset), n, seek ? 1 : 0);
        std::fflush(medium.log);
    }
    return static_cast<int>(n);
}

void* initOp(fuse_conn_info*, fuse_config* cfg) {
    // The folder does not change while served: names and attributes may be
    // kept, as a disc's directory is; file data never is.
    cfg->entry_timeout = 3600;
    cfg->attr_timeout = 3600;
    cfg->negative_timeout = 3600;
    cfg->direct_io = 1;
    cfg->kernel_cache = 0;
    return nullptr;
}

int usage() {
    std::fprintf(stderr,
                 "usage: bench-slow-medium [--preset cd24|usb2] [--rate MB/s] [--access ms] [--log FILE] SOURCE "
                 "MOUNTPOINT\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Nothing may stay mounted after the bench that started this has gone.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::vector<std::string> plain;
    std::string logFile;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--preset" && hasValue) {
            const std::string p = argv[++i];
            if (p == "cd24") medium.bytesPerSecond = 3.6e6, medium.accessSeconds = 0.080;
            else if (p == "usb2") medium.bytesPerSecond = 20e6, medium.accessSeconds = 0.001;
            else return usage();
        } else if (a == "--rate" && hasValue) {
            medium.bytesPerSecond = std::stod(argv[++i]) * 1e6;
        } else if (a == "--access" && hasValue) {
            medium.accessSeconds = std::stod(argv[++i]) / 1000;
        } else if (a == "--log" && hasValue) {
            logFile = argv[++i];
        } else if (!a.empty() && a[0] == '-') {
            return usage();
        } else {
            plain.push_back(a);
        }
    }
    if (plain.size() != 2 || medium.bytesPerSecond <= 0 || medium.accessSeconds < 0) return usage();
    std::error_code ec;
    medium.source = fs::canonical(plain[0], ec).string();
    if (ec || !fs::is_directory(medium.source)) {
        std::fprintf(stderr, "bench-slow-medium: %s is not a folder\n", plain[0].c_str());
        return 1;
    }
    long long next = 0;
    layOut(medium.source, "", next);
    if (!logFile.empty() && !(medium.log = std::fopen(logFile.c_str(), "a"))) {
        std::fprintf(stderr, "bench-slow-medium: cannot write %s\n", logFile.c_str());
        return 1;
    }

    fuse_operations ops{};
    ops.getattr = getattrOp;
    ops.readdir = readdirOp;
    ops.open = openOp;
    ops.release = releaseOp;
    ops.read = readOp;
    ops.init = initOp;
    std::vector<std::string> fuseArgs{argv[0], plain[1], "-f", "-o", "ro,default_permissions,fsname=slowmedium,max_threads=8"};
    std::vector<char*> fuseArgv;
    for (auto& a : fuseArgs) fuseArgv.push_back(a.data());
    return fuse_main(static_cast<int>(fuseArgv.size()), fuseArgv.data(), &ops, nullptr);
}
