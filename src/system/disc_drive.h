// Opening the tray of the drive the configuration lies on.
#pragma once

#include <string>

#include "platform/drives.h"

namespace mendrix {

// discDrive is the mount point of the configuration's volume. Silent on any
// failure.
void EjectDisc(Drives& drives, const std::string& discDrive);

}  // namespace mendrix
