#include "system/disc_drive.h"

#include "platform/file_system.h"

namespace mendrix {

void EjectDisc(Drives& drives, const std::string& discDrive) {
    try {
        // A process whose current directory lies on the disc keeps it busy.
        SetCurrentDirectory(SystemRootDirectory());
        drives.eject(discDrive);
    } catch (...) {
        // Nothing about the tray is reported.
    }
}

}  // namespace mendrix
