// Wires the Qt windows and the Linux services into the program and starts it.
#include <iostream>
#include <string>
#include <vector>

#include "app/program.h"
#include "desktop_backend.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    mendrix::DesktopBackend backend(argc, argv);
    return mendrix::ProgramMain(args, backend, std::cout, std::cerr);
}
