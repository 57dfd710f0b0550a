/*
 * Forks and execs a program as the leader of its own process group and keeps that group in a
 * mutex-guarded set, so that one call can kill whatever is still recorded. A group leaves the set
 * once its leader has been reaped, by running(), stop() or the destructor. From then on reaped_
 * blocks further waits and kills, because the system may give the process id to another process.
 * Two free helpers read a process's peak memory and a whole file.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace mendrix::bench {

namespace {

std::mutex groupsLock;
std::set<pid_t> groups;

void track(pid_t pid, bool live) {
    std::lock_guard<std::mutex> lock(groupsLock);
    if (live) groups.insert(pid);
    else groups.erase(pid);
}

}  // namespace

void KillAllChildren() {
    std::lock_guard<std::mutex> lock(groupsLock);
    // A negative pid addresses the whole process group, so helpers the child started die with it.
    for (const pid_t pid : groups) kill(-pid, SIGKILL);
}

Child::Child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
             const std::string& errorFile, const std::string& workDir, int keepFd) {
    // Everything the child needs is built before the fork.
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // An inherited entry that env overrides is left out, so no name appears twice: "LANG=C" is
        // cut at '=' and dropped when env has LANG.
        if (!env.count(entry.substr(0, entry.find('=')))) envText.push_back(entry);
    }
    for (const auto& [k, v] : env) envText.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (auto& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);

    const int err = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (err < 0 || devNull < 0) throw std::runtime_error("cannot open " + errorFile);
    started_ = Clock::now();
    pid_ = fork();
    if (pid_ == 0) {
        // Parent and child both set the group, so it exists whichever of them runs first after the
        // fork.
        setpgid(0, 0);
        // The bench blocks these for its signal thread; the child must not.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(devNull, 0);
        dup2(devNull, 1);
        dup2(err, 2);
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != keepFd) close(fd);
        if (!workDir.empty() && chdir(workDir.c_str()) != 0) _exit(126);
        execve(args[0], args.data(), envp.data());
        // _exit, unlike exit, runs none of the parent's exit handlers and flushes none of its
        // buffers copied by the fork.
        _exit(127);
    }
    close(err);
    close(devNull);
    if (pid_ < 0) throw std::runtime_error("cannot fork");
    setpgid(pid_, pid_);
    track(pid_, true);
}

Child::~Child() {
    if (!reaped_) {
        kill(-pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    track(pid_, false);
}

bool Child::running() {
    if (reaped_) return false;
    // With WNOHANG, waitpid returns 0 while the child lives and its pid once, on reaping it.
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) reaped_ = true;
    if (reaped_) track(pid_, false);
    return !reaped_;
}

void Child::stop() {
    if (!running()) return;
    kill(-pid_, SIGTERM);
    // At most 200 waits of 10 ms, about two seconds; running() reaps the child as soon as it ends.
    for (int i = 0; i < 200 && running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (running()) {
        kill(-pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        reaped_ = true;
        track(pid_, false);
    }
}

long PeakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // "VmHWM:" is six characters; strtol skips the blanks after it and stops at the unit, so
        // "VmHWM:  5120 kB" gives 5120.
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace mendrix::bench
