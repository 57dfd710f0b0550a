// Launches through the Windows shell and the machine-wide file-type test.
#pragma once

#include <windows.h>

#include <functional>

#include "platform/desktop.h"

namespace mendrix::win32 {

class Win32Desktop : public Desktop {
public:
    // Asked at each launch for the window that owns what the shell shows
    // (its error boxes); none by default.
    void setOwner(std::function<HWND()> owner) { owner_ = std::move(owner); }
    // ShellExecute, shown normally; an empty text goes as an empty string.
    // Why the shell started nothing, in a few words; empty when it did.
    std::string launch(const std::string& verb, const std::string& file, const std::string& parameters,
                const std::string& directory) override;
    // Whether HKEY_LOCAL_MACHINE\Software\Classes\<extension> opens for reading.
    bool isExtensionRegistered(const std::string& extension) override;

private:
    std::function<HWND()> owner_;
};

}  // namespace mendrix::win32
