// Test helper: a console program that starts a program in a console window
// of its own and, once the program has ended, writes what the window shows
// to a file (UTF-8, a line per row, trailing blanks cut).
//   console_parent MODE OUTPUT_FILE PROGRAM [ARGS...]
// MODE "inherit": the program gets this console's standard handles, as a
// child of a console program does; "none": it gets no standard handles at
// all, as a GUI program started from a console window on Windows gets.
// Exit status: the program's; 100 and up when the helper itself failed.
#include <windows.h>

#include <string>

namespace {

// One argument as CommandLineToArgvW reads it back.
std::wstring quoted(const std::wstring& arg) {
    std::wstring out = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(2 * backslashes, L'\\');
    return out + L"\"";
}

std::string utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) return 100;
    const std::wstring mode = argv[1];
    std::wstring commandLine;
    for (int i = 3; i < argc; ++i) commandLine += (i > 3 ? L" " : L"") + quoted(argv[i]);

    FreeConsole();
    if (!AllocConsole()) return 101;
    const HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (screen == INVALID_HANDLE_VALUE) return 102;
    // Wide enough that no line of the program's wraps.
    if (!SetConsoleScreenBufferSize(screen, COORD{500, 2000})) return 103;

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (mode == L"none") startup.dwFlags = STARTF_USESTDHANDLES;
    PROCESS_INFORMATION child{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, mode == L"inherit", 0, nullptr, nullptr,
                        &startup, &child))
        return 104;
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(child.hProcess, &status);

    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(screen, &info)) return 105;
    std::string shown;
    std::wstring row(info.dwSize.X, L' ');
    const SHORT rows = info.dwCursorPosition.X > 0 ? info.dwCursorPosition.Y + 1 : info.dwCursorPosition.Y;
    for (SHORT y = 0; y < rows; ++y) {
        DWORD read = 0;
        if (!ReadConsoleOutputCharacterW(screen, row.data(), DWORD(row.size()), COORD{0, y}, &read)) return 106;
        std::wstring line = row.substr(0, read);
        line.erase(line.find_last_not_of(L' ') + 1);
        shown += utf8(line) + "\n";
    }
    const HANDLE file = CreateFileW(argv[2], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    if (file == INVALID_HANDLE_VALUE || !WriteFile(file, shown.data(), DWORD(shown.size()), &written, nullptr))
        return 107;
    CloseHandle(file);
    return int(status);
}
