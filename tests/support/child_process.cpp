/*
 * Starts a program in its own process group, follows it until it exits and collects its output
 * from files. The constructor returns only once the exec has been settled, through a pipe that
 * either closes silently or carries an errno. After that, running() is the one place that collects
 * the exit status, and waitForExit(), stop() and runProcess() build on it. result() combines that
 * stored status with whatever the output files hold at the time.
 */
#include "child_process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace mendrix::test {

namespace {

std::vector<std::string> mergedEnvironment(const std::map<std::string, std::string>& changes) {
    std::map<std::string, std::string> merged;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const auto eq = text.find('=');
        // Splitting at the first equals sign keeps any later ones in the value.
        if (eq != std::string::npos) merged[text.substr(0, eq)] = text.substr(eq + 1);
    }
    for (const auto& [name, value] : changes) {
        if (value.empty()) merged.erase(name);
        else merged[name] = value;
    }
    std::vector<std::string> out;
    for (const auto& [name, value] : merged) out.push_back(name + "=" + value);
    return out;
}

// The pointers lead into the strings' own buffers, so `texts` must outlive the result and stay
// unchanged. The closing null marks the end of the list for exec.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& text : texts) out.push_back(text.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        // For the last folder find() gives npos, which min() cuts to the length. With
        // "/usr/bin:/bin", 13 characters, the ends are 8 and 13; start then becomes 14 and the
        // loop stops.
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string candidate = dirs.substr(start, end - start) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

ChildProcess::ChildProcess(const LaunchSpec& spec) {
    std::vector<std::string> argv{spec.program};
    argv.insert(argv.end(), spec.args.begin(), spec.args.end());
    std::vector<std::string> env = mergedEnvironment(spec.env);
    // Everything that allocates is done before the fork. The child of a threaded program may find
    // the heap lock held by a thread that does not exist in it.
    std::vector<char*> argvPointers = pointers(argv);
    std::vector<char*> envPointers = pointers(env);
    const std::string outPath = (outputDir_ / "stdout").string();
    const std::string errPath = (outputDir_ / "stderr").string();
    const std::string workDir = spec.workDir.string();

    // An exec failure is reported through a close-on-exec pipe.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        setpgid(0, 0);
        // A test program that dies, however it dies, still stops its children;
        // SIGTERM lets them clean up (a FUSE daemon unmounts).
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have died before prctl took effect, and then no signal would ever come; a
        // changed parent id reveals that.
        if (getppid() != parent) _exit(127);
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
        if (!workDir.empty() && chdir(workDir.c_str()) != 0) {
            const int code = errno;
            (void)!write(report[1], &code, sizeof code);
            _exit(127);
        }
        // The program is looked up on this process's own PATH, not on one set through spec.env.
        execvpe(argvPointers[0], argvPointers.data(), envPointers.data());
        const int code = errno;
        (void)!write(report[1], &code, sizeof code);
        _exit(127);
    }
    setpgid(pid_, pid_);  // also here, so the group exists before stop() can run
    // The parent's copy of the write end must be closed first, or the read below would never see
    // the end of the pipe. A successful exec closes the child's copy, and the read returns 0.
    close(report[1]);
    int code = 0;
    const ssize_t got = read(report[0], &code, sizeof code);
    close(report[0]);
    if (got == sizeof code) {
        // The destructor does not run when a constructor throws, so the child has to be reaped
        // here.
        waitpid(pid_, nullptr, 0);
        exited_ = true;
        throw std::runtime_error("cannot start " + spec.program + ": " + std::strerror(code));
    }
}

ChildProcess::~ChildProcess() { stop(); }

void ChildProcess::reap(int status) {
    exited_ = true;
    status_ = status;
}

bool ChildProcess::running() {
    // The system hands out an exit status once, so it is kept and waitpid is not called again.
    if (exited_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) reap(status);
    return !exited_;
}

bool ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (running()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

void ChildProcess::stop(std::chrono::milliseconds grace) {
    if (pid_ <= 0) return;
    // The group may hold grandchildren after the leader has exited.
    kill(-pid_, SIGTERM);
    if (!waitForExit(grace)) {
        kill(-pid_, SIGKILL);
        waitForExit(2s);
    }
    // Ends members of the group that outlived the leader and ignored SIGTERM. If none are left the
    // call just fails, which does no harm.
    kill(-pid_, SIGKILL);
}

std::string ChildProcess::out() const { return readFile(outputDir_ / "stdout"); }
std::string ChildProcess::err() const { return readFile(outputDir_ / "stderr"); }

ProcessResult ChildProcess::result() const {
    ProcessResult r;
    r.out = out();
    r.err = err();
    r.timedOut = killedAtDeadline_;
    if (exited_ && WIFEXITED(status_)) r.exitCode = WEXITSTATUS(status_);
    if (exited_ && WIFSIGNALED(status_)) r.signal = WTERMSIG(status_);
    return r;
}

ProcessResult runProcess(const LaunchSpec& spec, std::chrono::milliseconds timeout) {
    ChildProcess child(spec);
    if (!child.waitForExit(timeout)) {
        // Set apart from the exit status, so a program that answers SIGTERM by exiting with 0
        // still counts as timed out.
        child.killedAtDeadline_ = true;
        child.stop(500ms);
    }
    return child.result();
}

}  // namespace mendrix::test
