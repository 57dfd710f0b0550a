// The description file of a button (key LoadInfo), read into its InfoText.
#pragma once

#include <string>

namespace mendrix {

// A description file's bytes as InfoText: each line followed by one CR (no
// LF); a line ends at LF or CR LF, a lone CR is dropped, Ctrl-Z ends the
// text, and no bytes give a single CR.
std::string InfoTextOf(std::string bytes);

// The InfoText of the file `name`: "" when no regular file has that name; a
// file that exists but cannot be read gives "\r". At most kMaxTextFileBytes
// are read.
std::string ReadLoadInfo(const std::string& name);

}  // namespace mendrix
