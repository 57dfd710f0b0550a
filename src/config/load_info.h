// The description file of a button (key LoadInfo), read into its InfoText.
#pragma once

#include <string>

namespace mendrix {

// Each line of the file followed by one CR (no LF): a line ends at LF or
// CR LF, a lone CR is dropped, Ctrl-Z ends the file, and an empty file gives
// a single CR. "" when no regular file has that name; a file that exists but
// cannot be read gives "\r". At most kMaxTextFileBytes are read.
std::string ReadLoadInfo(const std::string& name);

}  // namespace mendrix
