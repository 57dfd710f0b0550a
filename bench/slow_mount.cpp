/*
 * Starts the FUSE server as a child, waits until the kernel lists the mount, and undoes both on
 * destruction. The mount point is registered for signal clean-up during that whole span. The
 * server appends a line to a log for each read it serves; callers take a mark before a run and sum
 * up the lines after it.
 */
#include "slow_mount.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "cleanup.h"

namespace mendrix::bench {

namespace {

bool mounted(const std::string& mountPoint) {
    std::ifstream info("/proc/self/mountinfo");
    std::string line;
    while (std::getline(info, line)) {
        std::istringstream fields(line);
        std::string id, parent, device, root, at;
        // The fifth field is the mount point: "36 25 0:32 / /mnt/slow rw" matches /mnt/slow.
        if (fields >> id >> parent >> device >> root >> at && at == mountPoint) return true;
    }
    return false;
}

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    // An unset PATH falls back to the two usual folders.
    std::istringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

}  // namespace

std::string SlowMount::Unavailable() {
    const int fd = open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fd < 0) return "/dev/fuse cannot be opened";
    close(fd);
    if (!onPath("fusermount3")) return "fusermount3 is not installed";
    return {};
}

// The mount point is made absolute because mountinfo lists absolute paths.
SlowMount::SlowMount(const std::string& server, const std::string& preset, const std::string& source,
                     const std::string& mountPoint, const std::string& logFile)
    : mountPoint_(std::filesystem::absolute(mountPoint).string()), logFile_(logFile) {
    std::filesystem::create_directories(mountPoint_);
    // Empties the log, as the server opens it for appending and lines from an earlier run would
    // remain.
    std::ofstream(logFile_, std::ios::trunc);
    // Registered before the server starts, so that a signal during the wait below still finds the
    // mount.
    RegisterMount(mountPoint_);
    server_ = std::make_unique<Child>(
        std::vector<std::string>{server, "--preset", preset, "--log", logFile_, source, mountPoint_},
        std::map<std::string, std::string>{}, logFile_ + ".err");
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!mounted(mountPoint_)) {
        // Gives up as soon as the server has ended, or after ten seconds. The reset kills and
        // reaps the server before its error output is read for the message.
        if (!server_->running() || Clock::now() > deadline) {
            server_.reset();
            UnregisterMount(mountPoint_);
            throw std::runtime_error("the slow medium did not mount: " + ReadFile(logFile_ + ".err"));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

SlowMount::~SlowMount() {
    const std::string quoted = "'" + mountPoint_ + "'";
    // A program that still holds a file open makes the plain unmount fail;
    // the lazy one then detaches the mount at once.
    if (std::system(("fusermount3 -u " + quoted + " 2>/dev/null").c_str()) != 0 &&
        std::system(("fusermount3 -u -z " + quoted).c_str()) != 0)
        std::fprintf(stderr, "mendrix-bench: cannot unmount %s\n", mountPoint_.c_str());
    // The server normally ends by itself once unmounted; it gets about two seconds before stop()
    // signals it.
    for (int i = 0; i < 200 && server_->running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    server_->stop();
    UnregisterMount(mountPoint_);
}

long SlowMount::logMark() const {
    std::error_code ec;
    const auto size = std::filesystem::file_size(logFile_, ec);
    // A log whose size cannot be read counts as empty, so the mark is its beginning.
    return ec ? 0 : long(size);
}

MediumReads SlowMount::readsSince(long mark) const {
    std::ifstream log(logFile_);
    log.seekg(mark);
    MediumReads reads;
    std::string line;
    while (std::getline(log, line)) {
        std::istringstream fields(line);
        std::string path;
        long long offset = 0, size = 0;
        int seek = 0;
        // Fields are path, offset, bytes and a 0 or 1 for an access: "/over.jpg 0 131072 1" adds
        // one request, one access and 0.131072 MB. A line that does not parse is skipped.
        if (!(fields >> path >> offset >> size >> seek)) continue;
        ++reads.requests;
        reads.accesses += seek;
        reads.megabytes += double(size) / 1e6;
    }
    return reads;
}

}  // namespace mendrix::bench
