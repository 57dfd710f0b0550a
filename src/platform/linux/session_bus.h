// Which D-Bus session bus the toolkit and GIO may use.
#pragma once

namespace mendrix::linux_platform {

// Without DBUS_SESSION_BUS_ADDRESS, libdbus and GDBus would start a bus of
// their own through X11 autolaunch: a daemon that outlives the menu and
// files under ~/.dbus. This names the session's bus in the runtime folder
// when there is one, and otherwise no bus at all. Call before any library
// looks for the bus.
void PreventSessionBusAutolaunch();

}  // namespace mendrix::linux_platform
