// Wires the Win32 platform into the menu and starts it.
#include <windows.h>

#include <objbase.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/usage.h"
#include "authoring/config_check.h"
#include "authoring/dump_config.h"
#include "platform/win32/wide_string.h"
#include "platform/win32/win32_console.h"
#include "platform/win32/win32_platform.h"
#include "version.h"

namespace {

bool hasArgument(const std::vector<std::string>& args, const char* name) {
    for (const auto& a : args)
        if (a == name) return true;
    return false;
}

std::string executableDir() {
    std::wstring path(MAX_PATH, L'\0');
    DWORD n;
    while ((n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()))) == path.size()) path.resize(path.size() * 2);
    path.resize(n);
    return mendrix::win32::Narrow(path.substr(0, path.find_last_of(L"\\/")));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(mendrix::win32::Narrow(argv[i]));

    const bool dump = hasArgument(args, "--dump-config");
    const bool check = hasArgument(args, "--check");
    const bool help = hasArgument(args, "--help");
    const bool version = hasArgument(args, "--version");
    const bool authorTool = hasArgument(args, "--make-mask") || hasArgument(args, "--preview");
    if (dump || check || help || version || authorTool) mendrix::win32::AttachParentConsole();
    if (help) {
        std::cout << mendrix::kUsage;
        return 0;
    }
    if (version) {
        std::cout << MENDRIX_VERSION << "\n";
        return 0;
    }
    if (authorTool) {
        std::cerr << "mendrix: --make-mask and --preview are in the Linux build only\n";
        return 2;
    }

    // Pixels of the configuration are screen pixels, also on a scaled display.
    SetProcessDPIAware();
    // The shell's launches may run COM extensions on this thread.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    mendrix::win32::Win32Platform desktop;
    if (check) return mendrix::CheckConfiguration(args, executableDir(), desktop.bitmaps, std::cout);
    if (dump) {
        mendrix::DumpConfiguration(desktop.platform, args, executableDir(), std::cout);
        return 0;
    }
    return mendrix::RunMenu(desktop.platform, args, executableDir(), [&desktop] { return desktop.app.run(); });
}
