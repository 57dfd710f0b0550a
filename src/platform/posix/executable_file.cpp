/*
 * Decides from a file's first bytes whether it is a program and how to start it: "#!" marks a
 * script, the ELF signature a binary. IsExecutableFile gives a yes or no, while ProgramCommand
 * builds the argument vector and puts the interpreter in front of a script that cannot be run
 * directly. ProgramOnSearchPath looks for a name in the directories of PATH.
 */
#include "platform/executable_file.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/file_system.h"
#include "platform/posix/program_command.h"

namespace mendrix {

namespace {

// Linux reads at most this much of a "#!" line.
constexpr size_t kInterpreterLineLimit = 256;

// When statvfs fails, the medium counts as one that allows execution.
bool onNoExecMedium(const std::string& path) {
    struct statvfs vfs;
    return ::statvfs(path.c_str(), &vfs) == 0 && (vfs.f_flag & ST_NOEXEC) != 0;
}

bool directlyRunnable(const std::string& path) {
    return ::access(path.c_str(), X_OK) == 0 && !onNoExecMedium(path);
}

// "#!/bin/sh -e" gives {"/bin/sh", "-e"}: like the kernel, everything after
// the interpreter is one argument. Empty when there is no interpreter.
std::vector<std::string> interpreterOf(const std::string& head) {
    const size_t newline = head.find('\n');
    // The caller has checked for "#!", without which substr(2) could throw on a shorter head. In
    // "#!/bin/sh\n" the newline is at 9, so 7 characters are taken.
    const std::string line = head.substr(2, newline == std::string::npos ? newline : newline - 2);
    // Counting '\r' as blank keeps a Windows line end out of the interpreter's name.
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    size_t start = 0;
    while (start < line.size() && blank(line[start])) ++start;
    size_t end = start;
    while (end < line.size() && !blank(line[end])) ++end;
    if (end == start) return {};
    std::vector<std::string> command{line.substr(start, end - start)};
    size_t argStart = end;
    while (argStart < line.size() && blank(line[argStart])) ++argStart;
    size_t argEnd = line.size();
    while (argEnd > argStart && blank(line[argEnd - 1])) --argEnd;
    if (argEnd > argStart) command.push_back(line.substr(argStart, argEnd - argStart));
    return command;
}

}  // namespace

bool IsExecutableFile(const std::string& name) {
    if (!RegularFileExists(name)) return false;
    const std::string path = ResolvePath(name);
    const auto head = ReadFileBytes(path, 4);
    if (!head) return false;
    // A script needs no execute permission here, since ProgramCommand can go through its
    // interpreter.
    if (head->rfind("#!", 0) == 0) return true;
    // The literal is in two pieces because E is a hex digit and would otherwise join the \x7f
    // escape.
    return *head == "\x7f" "ELF" && ::access(path.c_str(), X_OK) == 0;
}

std::optional<std::vector<std::string>> ProgramCommand(const std::string& path) {
    const auto head = ReadFileBytes(path, kInterpreterLineLimit);
    if (!head) return std::nullopt;
    if (head->rfind("#!", 0) == 0) {
        if (directlyRunnable(path)) return std::vector<std::string>{path};
        std::vector<std::string> command = interpreterOf(*head);
        if (command.empty()) return std::nullopt;
        // For a script x.sh that begins "#!/bin/sh -e" the result is {"/bin/sh", "-e", "x.sh"}.
        command.push_back(path);
        return command;
    }
    if (head->rfind("\x7f" "ELF", 0) == 0 && directlyRunnable(path)) {
        return std::vector<std::string>{path};
    }
    return std::nullopt;
}

bool ProgramOnSearchPath(const std::string& name) {
    const char* variable = std::getenv("PATH");
    const std::string path = variable ? variable : "";
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find(':', start), path.size());
        const std::string dir = path.substr(start, end - start);
        // Empty entries in PATH are skipped, not taken as the current directory.
        if (!dir.empty() && ::access((dir + "/" + name).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace mendrix
