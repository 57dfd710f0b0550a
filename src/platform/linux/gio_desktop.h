// Documents, programs, folders and addresses handed to the Linux desktop.
#pragma once

#include "platform/desktop.h"

namespace mendrix::linux_platform {

// Verbs "open" (or empty) and "explore", in any case; any other verb starts
// nothing. Opening a URL or mailto: address goes to the scheme's default
// application; a program is spawned directly (never through a shell) with
// its parameters split as Windows splits them, in the given directory; a
// "#!" script without the run bit, or on a medium mounted noexec, runs
// through its interpreter; a document or folder goes to the default
// application of its content type. "explore" opens a folder in the file
// manager. File names are disc names, resolved with ResolvePath.
class GioDesktop : public Desktop {
public:
    std::string launch(const std::string& verb, const std::string& file, const std::string& parameters,
                       const std::string& directory) override;
    // A default application for the extension's content type whose desktop
    // file is installed system-wide (XDG_DATA_DIRS, not XDG_DATA_HOME).
    // A file without an extension counts as registered.
    bool isExtensionRegistered(const std::string& extension) override;
};

}  // namespace mendrix::linux_platform
