/*
 * Replaces the buffers of std::cout and std::cerr with ones that collect text and pass it to a
 * Windows handle a line at a time. The first text written settles where a buffer leads: its
 * standard handle if usable, otherwise the parent's console. From then on it writes UTF-16 to a
 * console or bytes to a file or pipe.
 */
#include "platform/win32/win32_console.h"

#include <windows.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "platform/win32/wide_string.h"

namespace mendrix::win32 {

namespace {

bool leadsSomewhere(HANDLE handle) {
    if (!handle || handle == INVALID_HANDLE_VALUE) return false;
    SetLastError(NO_ERROR);
    // FILE_TYPE_UNKNOWN is returned both for a failure and for a valid handle of unknown type;
    // only the last error, cleared beforehand, tells them apart.
    return GetFileType(handle) != FILE_TYPE_UNKNOWN || GetLastError() == NO_ERROR;
}

// The console of the process that started this one, opened once.
HANDLE parentConsole() {
    static const HANDLE console = [] {
        // Fails when the process has a console already (Wine gives a GUI
        // child its parent's); CONOUT$ is then that console.
        AttachConsole(ATTACH_PARENT_PROCESS);
        return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    }();
    return console;
}

void writeConsole(HANDLE console, const std::string& utf8) {
    const std::wstring text = Widen(utf8);
    // Consoles take bounded writes.
    constexpr size_t kChunk = 4096;
    // Counts UTF-16 units: a text of 10000 goes out as 4096, 4096 and 1808.
    for (size_t at = 0; at < text.size(); at += kChunk) {
        DWORD written = 0;
        const DWORD size = DWORD(std::min(kChunk, text.size() - at));
        if (!WriteConsoleW(console, text.data() + at, size, &written, nullptr)) return;
    }
}

void writeFile(HANDLE file, const std::string& utf8) {
    std::string bytes;
    bytes.reserve(utf8.size() + utf8.size() / 16);
    for (const char c : utf8) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    for (size_t at = 0; at < bytes.size();) {
        DWORD written = 0;
        // A pipe may take only part of the bytes, so the loop goes on from what was written. Zero
        // bytes written also ends it, or it could spin forever.
        if (!WriteFile(file, bytes.data() + at, DWORD(bytes.size() - at), &written, nullptr) || written == 0) return;
        at += written;
    }
}

}  // namespace

// Holds text up to a line end, so a character's UTF-8 bytes reach the
// console together.
class HandleBuffer : public std::streambuf {
public:
    explicit HandleBuffer(DWORD which) : which_(which) {}

protected:
    // The buffer never sets up a put area, so single characters arrive here and join the same
    // pending text.
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        xsputn(&ch, 1);
        return c;
    }

    std::streamsize xsputn(const char* s, std::streamsize n) override {
        pending_.append(s, size_t(n));
        // Everything up to the last line end goes out and the rest waits. With "ab" held, adding
        // "c\nde" writes "abc\n" and keeps "de".
        const size_t end = pending_.rfind('\n');
        if (end != std::string::npos) {
            write(pending_.substr(0, end + 1));
            pending_.erase(0, end + 1);
        }
        return n;
    }

    // A flush writes an unfinished line as well.
    int sync() override {
        write(pending_);
        pending_.clear();
        return 0;
    }

private:
    void write(const std::string& text) {
        if (text.empty()) return;
        // Settled once, at the first text that is not empty; a standard handle changed later is
        // not noticed.
        if (!resolved_) {
            resolved_ = true;
            target_ = GetStdHandle(which_);
            if (!leadsSomewhere(target_)) target_ = parentConsole();
            DWORD mode = 0;
            // GetConsoleMode succeeds only for console handles, which is how a redirected stream
            // is recognised.
            console_ = GetConsoleMode(target_, &mode);
        }
        if (target_ == INVALID_HANDLE_VALUE) return;
        if (console_)
            writeConsole(target_, text);
        else
            writeFile(target_, text);
    }

    DWORD which_;
    bool resolved_ = false;
    HANDLE target_ = INVALID_HANDLE_VALUE;
    bool console_ = false;
    std::string pending_;
};

ConsoleStreams::ConsoleStreams()
    : out_(std::make_unique<HandleBuffer>(STD_OUTPUT_HANDLE)),
      err_(std::make_unique<HandleBuffer>(STD_ERROR_HANDLE)),
      oldOut_(std::cout.rdbuf(out_.get())),
      oldErr_(std::cerr.rdbuf(err_.get())) {}

ConsoleStreams::~ConsoleStreams() {
    // Flushing must come before the old buffers return, since it is what empties the held text.
    // The streams must then let go of these buffers before the members are destroyed.
    std::cout.flush();
    std::cerr.flush();
    std::cout.rdbuf(oldOut_);
    std::cerr.rdbuf(oldErr_);
}

}  // namespace mendrix::win32
