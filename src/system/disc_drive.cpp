#include "system/disc_drive.h"

namespace mendrix {

void EjectDisc(Drives& drives, const std::string& discDrive) {
    try {
        drives.eject(discDrive);
    } catch (...) {
        // Nothing about the tray is reported.
    }
}

}  // namespace mendrix
