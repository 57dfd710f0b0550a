/*
 * Starts an Xvfb child process and waits on a pipe for the display number it reports, which
 * becomes the X display name.
 */
#include "xvfb_server.h"

#include <poll.h>
#include <unistd.h>

#include <stdexcept>

namespace mendrix::bench {

XvfbServer::XvfbServer(int width, int height, const std::string& logFile) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("cannot make a pipe");
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -displayfd: the server picks a free display and writes its number.
    server_ = std::make_unique<Child>(
        std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                                 "-nolisten", "tcp", "-br", "-noreset"},
        std::map<std::string, std::string>{}, logFile, std::string{}, fds[1]);
    // With this copy closed, a server that exits early gives end of file, and the loop stops
    // without waiting out the timeout.
    close(fds[1]);
    std::string number;
    pollfd pfd{fds[0], POLLIN, 0};
    char c;
    while (poll(&pfd, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start; see " + logFile);
    // "99" and a newline on the pipe become ":99".
    display_ = ":" + number;
}

}  // namespace mendrix::bench
