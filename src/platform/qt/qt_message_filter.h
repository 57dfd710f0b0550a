// Qt's own notices on standard error.
#pragma once

namespace mendrix::qt {

// Drops Qt's notice that XDG_RUNTIME_DIR is not set (Qt then picks a folder
// of its own, which the menu never uses); every other message goes where it
// went before. Call before the QApplication is made.
void DropRuntimeDirNotice();

}  // namespace mendrix::qt
