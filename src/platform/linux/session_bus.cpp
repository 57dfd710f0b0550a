/*
 * Settles the session bus address in the environment, leaving one that is already set untouched.
 */
#include "platform/linux/session_bus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace mendrix::linux_platform {

void PreventSessionBusAutolaunch() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return;
    std::string value = "disabled:";
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::string socket = std::string(runtime) + "/bus";
        struct stat st;
        // With XDG_RUNTIME_DIR at /run/user/1000 and a socket there, the value is
        // unix:path=/run/user/1000/bus.
        if (::stat(socket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) value = "unix:path=" + socket;
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", value.c_str(), 1);
}

}  // namespace mendrix::linux_platform
