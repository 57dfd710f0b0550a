// Puts the current directory back when the scope ends.
#pragma once

#include <string>

#include "platform/file_system.h"

namespace mendrix {

class CurrentDirectoryKeeper {
public:
    CurrentDirectoryKeeper() : saved_(CurrentDirectory()) {}
    ~CurrentDirectoryKeeper() { SetCurrentDirectory(saved_); }
    CurrentDirectoryKeeper(const CurrentDirectoryKeeper&) = delete;
    CurrentDirectoryKeeper& operator=(const CurrentDirectoryKeeper&) = delete;

private:
    std::string saved_;
};

}  // namespace mendrix
