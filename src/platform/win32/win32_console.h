// Console output of a GUI program.
#pragma once

#include <memory>
#include <streambuf>

namespace mendrix::win32 {

class HandleBuffer;

// While it lives, std::cout and std::cerr write to the process's standard
// output and error. A GUI program started from a console window has none of
// its own: what it prints then goes to that window, attached at the first
// output, so a menu that prints nothing never holds the console. A console
// gets the text as UTF-16, so it shows as written whatever the console's
// code page; a file or pipe gets the UTF-8 bytes with CR LF line ends.
class ConsoleStreams {
public:
    ConsoleStreams();
    // Writes what is still held and gives the streams their own buffers back.
    ~ConsoleStreams();
    ConsoleStreams(const ConsoleStreams&) = delete;
    ConsoleStreams& operator=(const ConsoleStreams&) = delete;

private:
    std::unique_ptr<HandleBuffer> out_, err_;
    std::streambuf* oldOut_;
    std::streambuf* oldErr_;
};

}  // namespace mendrix::win32
