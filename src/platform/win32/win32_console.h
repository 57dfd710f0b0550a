// Console output of a GUI program.
#pragma once

namespace mendrix::win32 {

// A GUI program started from a console window has no standard output of
// its own: attaches to the parent's console and points the C streams that
// lead nowhere at it. Streams redirected to a file or pipe stay as they are.
void AttachParentConsole();

}  // namespace mendrix::win32
