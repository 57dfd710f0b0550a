/*
 * Judges a file by its first four bytes, plus the run bit for ELF.
 */
#include "platform/executable_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_system.h"

namespace mendrix {

bool IsExecutableFile(const std::string& name) {
    if (!RegularFileExists(name)) return false;
    const std::string path = ResolvePath(name);
    const auto head = ReadFileBytes(path, 4);
    if (!head) return false;
    if (head->rfind("#!", 0) == 0) return true;
    // The literal is split because E is a hex digit and would extend the escape.
    return *head == "\x7f" "ELF" && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace mendrix
