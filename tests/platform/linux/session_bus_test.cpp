/*
 * Runs PreventSessionBusAutolaunch() in three states of the environment and reads the address
 * back: one already set is kept, a missing one without a socket becomes "disabled:", and an empty
 * one with a socket becomes that socket's path. The steps share one runtime folder and the process
 * environment, so each prepares both before its call.
 */
#include "platform/linux/session_bus.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace mendrix::test {

using namespace linux_platform;
namespace {

std::string busAddress() {
    const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return a ? a : "<unset>";
}

TEST(SessionBus, AnAddressGivenIsKeptAndAMissingOneNeverAutolaunches) {
    test::TempDir runtime;
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);

    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/elsewhere", 1);
    PreventSessionBusAutolaunch();
    EXPECT_EQ(busAddress(), "unix:path=/run/elsewhere");

    // No bus socket in the runtime folder (a plain file does not count).
    test::writeFile(runtime / "bus", "");
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    PreventSessionBusAutolaunch();
    EXPECT_EQ(busAddress(), "disabled:");

    // bind() fails on a path that already exists, so the plain file has to go first.
    std::filesystem::remove(runtime / "bus");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, (runtime / "bus").c_str(), sizeof addr.sun_path - 1);
    // Binding creates the socket file; nothing listens on it, so its presence alone must be
    // enough.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "", 1);
    PreventSessionBusAutolaunch();
    EXPECT_EQ(busAddress(), "unix:path=" + (runtime / "bus").string());
    ::close(fd);
}

}  // namespace
}  // namespace mendrix::test
