// Starting programs for end-to-end tests: each child runs in its own process
// group with its output going to files, so a test can read what it printed
// while it still runs and can always end it and everything it started; it is
// sent SIGTERM when the test program dies.
#pragma once

#include "temp_dir.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mendrix::test {

using namespace std::chrono_literals;

struct LaunchSpec {
    std::string program;  // a path, or a name looked up on PATH
    std::vector<std::string> args;
    // Set on top of the test's own environment; an empty value unsets.
    std::map<std::string, std::string> env;
    std::filesystem::path workDir;  // empty: the test's own
};

struct ProcessResult {
    bool timedOut = false;    // it was still running at the deadline and was killed
    int exitCode = -1;        // when it exited normally
    int signal = 0;           // when a signal ended it
    std::string out, err;
    bool succeeded() const { return !timedOut && signal == 0 && exitCode == 0; }
};

class ChildProcess {
public:
    // Throws std::runtime_error when the program cannot be started.
    explicit ChildProcess(const LaunchSpec& spec);
    ~ChildProcess();  // stops the process group
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    int pid() const { return pid_; }
    bool running();
    // Waits at most timeout for the exit; true when it has exited.
    bool waitForExit(std::chrono::milliseconds timeout);
    // SIGTERM to the group, then SIGKILL after grace; never blocks longer.
    void stop(std::chrono::milliseconds grace = 2s);
    // The result so far: exit state once it has exited, output at any time.
    ProcessResult result() const;
    std::string out() const;
    std::string err() const;

private:
    void reap(int status);
    TempDir outputDir_{"mendrix-child"};
    int pid_ = -1;
    bool exited_ = false;
    bool killedAtDeadline_ = false;
    int status_ = 0;
    friend ProcessResult runProcess(const LaunchSpec&, std::chrono::milliseconds);
};

// Runs a program to its end; kills it after timeout.
ProcessResult runProcess(const LaunchSpec& spec, std::chrono::milliseconds timeout = 30s);

// Whether a program of that name is on PATH.
bool onPath(const std::string& program);

}  // namespace mendrix::test
