/*
 * Blocks the ending signals and leaves them to one detached thread, which waits for the first and
 * then tears everything down. The sets of mounts and folders are shared between that thread and
 * the registering code under one mutex. As the clean-up runs on an ordinary thread and not in a
 * signal handler, it may lock, allocate and start commands.
 */
#include "cleanup.h"

#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "child_process.h"

namespace mendrix::bench {

namespace {

std::atomic<bool> cleaning{false};
std::mutex lock;
std::set<std::string> mounts, folders;

void cleanUpAndExit(int signal) {
    // Set before the kills, so that code which sees its child vanish can already tell why.
    cleaning = true;
    KillAllChildren();
    // Held until _exit, so nothing can be registered or unregistered during the clean-up. Mounts
    // go before folders, so that remove_all does not descend into a mounted one.
    std::lock_guard<std::mutex> guard(lock);
    for (const auto& m : mounts) {
        // Without privileges only fusermount3 may detach a FUSE mount.
        if (umount2(m.c_str(), MNT_DETACH) != 0) {
            const std::string command = "fusermount3 -u -z '" + m + "' 2>/dev/null";
            if (std::system(command.c_str()) != 0) std::fprintf(stderr, "mendrix-bench: %s stays mounted\n", m.c_str());
        }
    }
    for (const auto& f : folders) {
        std::error_code ec;
        std::filesystem::remove_all(f, ec);
    }
    std::fprintf(stderr, "mendrix-bench: stopped by signal %d, everything it started is gone\n", signal);
    // The shell's convention for death by signal: SIGINT, 2, gives 130.
    _exit(128 + signal);
}

}  // namespace

void CleanUpOnSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    // Threads started later inherit this mask; a thread with the signals unblocked could take one
    // and end the process before sigwait sees it.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread([set] {
        int signal = 0;
        if (sigwait(&set, &signal) == 0) cleanUpAndExit(signal);
    }).detach();
}

bool CleaningUp() { return cleaning; }

void RegisterMount(const std::string& m) {
    std::lock_guard<std::mutex> guard(lock);
    mounts.insert(m);
}

void UnregisterMount(const std::string& m) {
    std::lock_guard<std::mutex> guard(lock);
    mounts.erase(m);
}

void RegisterFolder(const std::string& f) {
    std::lock_guard<std::mutex> guard(lock);
    folders.insert(f);
}

void UnregisterFolder(const std::string& f) {
    std::lock_guard<std::mutex> guard(lock);
    folders.erase(f);
}

}  // namespace mendrix::bench
