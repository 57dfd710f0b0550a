#include "win32_backend.h"

#include <windows.h>

#include <objbase.h>

namespace mendrix {

PreviewPainter& Win32Backend::previewPainter() {
    if (!painter_) painter_ = std::make_unique<win32::Win32PreviewPainter>();
    return *painter_;
}

bool Win32Backend::canShowMenu(std::string&) { return true; }

Platform& Win32Backend::menu() {
    if (!desktop_) {
        // Pixels of the configuration are screen pixels, also on a scaled display.
        SetProcessDPIAware();
        // The shell's launches may run COM extensions on this thread.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        desktop_ = std::make_unique<win32::Win32Platform>();
    }
    return desktop_->platform;
}

}  // namespace mendrix
