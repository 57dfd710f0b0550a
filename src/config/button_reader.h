// The button sections [Button#0] to [Button#100].
#pragma once

#include <cstdint>
#include <string>

#include "config/action_button.h"
#include "config/ini_reader.h"

namespace mendrix {

struct TButtons {
    TButtonTable Table;  // undefined entries empty
    uint8_t Count = 1;   // one more than the highest defined index, 1 when none is
};

// A value of at least two characters that starts with a backslash gets
// discDrive (the mount point of the configuration's volume) in front; the
// result is cut to 200 characters. A lone "\" stays as it is.
std::string ApplyDriveRule(const std::string& value, const std::string& discDrive);

// LoadInfo files are found relative to the current directory; their content
// is read when first asked for, and buttons naming one file share it.
TButtons ReadButtons(const TIniFile& ini, const std::string& discDrive);

}  // namespace mendrix
