#include "wine_prefix.h"

#include "x_session.h"

#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace mendrix::test {

namespace fs = std::filesystem;

namespace {

// The processes whose environment names the prefix: its server, Wine's
// services and desktop process, and whatever a test left running.
std::vector<pid_t> processesOf(const fs::path& prefix) {
    const std::string entry = "WINEPREFIX=" + prefix.string();
    std::vector<pid_t> pids;
    std::error_code ec;
    for (const auto& proc : fs::directory_iterator("/proc", ec)) {
        const std::string name = proc.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(proc.path() / "environ", std::ios::binary);
        std::string variable;
        while (std::getline(in, variable, '\0'))
            if (variable == entry) {
                pids.push_back(pid_t(std::stol(name)));
                break;
            }
    }
    return pids;
}

// Where the server keeps its socket: a folder named for the device and inode
// of the prefix, inside a folder of its own under the temporary directory.
std::string serverFolderName(const fs::path& prefix) {
    struct stat st {};
    if (stat(prefix.c_str(), &st) != 0) return {};
    std::ostringstream name;
    name << "server-" << std::hex << st.st_dev << "-" << st.st_ino;
    return name.str();
}

// A new folder inside the prefix it is made from, so that scripts/with-wine
// finds whatever a test that died left of it.
fs::path makeFolderInside(const fs::path& from) {
    fs::create_directories(from / "tests");
    std::string name = (from / "tests" / "prefix-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a folder in " + (from / "tests").string());
    return name;
}

}  // namespace

WinePrefix::WinePrefix(const fs::path& from) : path_(makeFolderInside(from)) {
    try {
        for (const char* file : {"system.reg", "user.reg", "userdef.reg", ".update-timestamp"})
            fs::copy_file(from / file, path_ / file);
        // The drive letters are links: C: to drive_c, D: to the CD-ROM's folder.
        fs::create_directory(path_ / "dosdevices");
        for (const auto& drive : fs::directory_iterator(from / "dosdevices")) {
            if (drive.is_symlink()) fs::copy_symlink(drive.path(), path_ / "dosdevices" / drive.path().filename());
        }
        fs::create_directory_symlink(from / "drive_c", path_ / "drive_c");
    } catch (...) {
        fs::remove_all(path_);
        throw;
    }
}

WinePrefix::~WinePrefix() {
    const std::string server = serverFolderName(path_);
    stop();
    std::error_code ec;
    fs::remove_all(path_, ec);
    if (server.empty()) return;
    const fs::path temp = fs::temp_directory_path(ec);
    for (const auto& folder : fs::directory_iterator(temp, ec)) {
        if (folder.path().filename().string().rfind("wine-", 0) != 0 || !fs::exists(folder.path() / server, ec))
            continue;
        fs::remove_all(folder.path() / server, ec);
        fs::remove(folder.path(), ec);  // only when nothing else is in it
    }
}

void WinePrefix::start(const XSession& x) const {
    // In a session of their own they outlive the process group of the program
    // that started them, and stay up until stop(): a persistent server, and
    // the services and the desktop process that the first program starts.
    x.run({"setsid", {"-w", "wineserver", "-p"}, {}, {}}, 30s);
    x.run({"setsid", {"-w", "wine", "cmd.exe", "/c", "exit"}, {}, {}}, 120s);
}

void WinePrefix::stop() const {
    runProcess({"wineserver", {"-k"}, {{"WINEPREFIX", path_.string()}}, {}}, 30s);
    for (int round = 0; round < 50; ++round) {
        const std::vector<pid_t> pids = processesOf(path_);
        if (pids.empty()) return;
        for (const pid_t pid : pids) kill(pid, SIGKILL);
        std::this_thread::sleep_for(100ms);
    }
}

}  // namespace mendrix::test
