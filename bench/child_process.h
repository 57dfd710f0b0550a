// Programs started by the benchmark: each in its own process group, its
// standard error going to a file, timed from just before the exec.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace mendrix::bench {

using Clock = std::chrono::steady_clock;

class Child {
public:
    // `env` is set on top of this process's environment. Throws
    // std::runtime_error when the program cannot be started.
    Child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
          const std::string& errorFile, const std::string& workDir = {}, int keepFd = -1);
    ~Child();  // kills the group and reaps
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    Clock::time_point started() const { return started_; }
    bool running();
    // SIGTERM to the group, SIGKILL after a grace period.
    void stop();

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    Clock::time_point started_;
};

// SIGKILL to the group of every child not yet reaped.
void KillAllChildren();

// VmHWM of a living process in kibibytes, -1 when it cannot be read.
long PeakResidentKiB(pid_t pid);

std::string ReadFile(const std::string& path);

}  // namespace mendrix::bench
