#include "platform/win32/win32_console.h"

#include <windows.h>

#include <io.h>

#include <cstdio>
#include <iostream>

namespace mendrix::win32 {

namespace {

// The C runtime marks a stream without a handle with a negative one.
bool leadsSomewhere(FILE* stream) {
    const int fd = _fileno(stream);
    return fd >= 0 && _get_osfhandle(fd) >= 0;
}

}  // namespace

void AttachParentConsole() {
    if (leadsSomewhere(stdout) && leadsSomewhere(stderr)) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!leadsSomewhere(stdout) && std::freopen("CONOUT$", "w", stdout)) std::cout.clear();
    if (!leadsSomewhere(stderr) && std::freopen("CONOUT$", "w", stderr)) std::cerr.clear();
}

}  // namespace mendrix::win32
