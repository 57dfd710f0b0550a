// Test helper: prints where Windows has the top-level window of a class,
// "left top" of its outer rectangle; status 1 when there is none.
//   window_place MendrixMenuWindow
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    const HWND window = FindWindowW(argv[1], nullptr);
    RECT r{};
    if (!window || !GetWindowRect(window, &r)) return 1;
    std::printf("%ld %ld\n", r.left, r.top);
    return 0;
}
