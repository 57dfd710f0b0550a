// Handing documents, programs and addresses to the desktop.
#pragma once

#include <string>

namespace mendrix {

class Desktop {
public:
    virtual ~Desktop() = default;
    // Performs verb on file with parameters in directory. Returns why
    // nothing started, in a few words; empty when the desktop took the
    // request. Never throws.
    virtual std::string launch(const std::string& verb, const std::string& file,
                               const std::string& parameters, const std::string& directory) = 0;
    // Whether an application is registered machine-wide for the extension
    // (with its dot; empty for a file without one).
    virtual bool isExtensionRegistered(const std::string& extension) = 0;
};

}  // namespace mendrix
