// Wires the Win32 windows and services into the program and starts it.
#include <float.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/win32/wide_string.h"
#include "platform/win32/win32_console.h"
#include "win32_backend.h"

int wmain(int argc, wchar_t** argv) {
#if defined(__i386__)
    // The x87 unit starts out rounding to 64-bit mantissas; rounding every
    // double to its own 53 bits gives the 32-bit program the colours and
    // places that the 64-bit one computes in SSE.
    _controlfp(_PC_53, _MCW_PC);
#endif
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(mendrix::win32::Narrow(argv[i]));
    // A GUI program: what the printing modes print goes to the console it
    // was started from.
    mendrix::win32::ConsoleStreams console;
    mendrix::Win32Backend backend;
    return mendrix::ProgramMain(args, backend, std::cout, std::cerr);
}
