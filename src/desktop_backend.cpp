/*
 * Creates the Qt parts of the backend on first use and keeps them for later calls. The preview
 * painter and the menu share one QApplication, made by whichever is asked for first. menu() must
 * have run before runEventLoop() or fileWatcher(), which use desktop_ without a check.
 */
#include "desktop_backend.h"

#include <cstdlib>

#include "platform/linux/session_bus.h"
#include "platform/linux/x_display.h"
#include "platform/qt/qt_message_filter.h"

namespace mendrix {

DesktopBackend::DesktopBackend(int& argc, char** argv) : argc_(argc), argv_(argv) {
    linux_platform::PreventSessionBusAutolaunch();
    qt::DropRuntimeDirNotice();
}

// Members go in reverse order of declaration, so painter_ and desktop_ are destroyed before the
// QApplication they need.
DesktopBackend::~DesktopBackend() = default;

PreviewPainter& DesktopBackend::previewPainter() {
    if (!painter_) {
        // Text needs the toolkit's fonts, which need an application; no window is shown.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Qt reads the platform variable while the application is constructed, so it has to be set
        // before this.
        if (!qapp_) qapp_ = std::make_unique<QApplication>(argc_, argv_);
        painter_ = std::make_unique<qt::QtPreviewPainter>();
    }
    return *painter_;
}

bool DesktopBackend::canShowMenu(std::string& why) {
    why = linux_platform::ChooseDisplayPlatform();
    return why.empty();
}

Platform& DesktopBackend::menu() {
    if (!desktop_) {
        if (!qapp_) qapp_ = std::make_unique<QApplication>(argc_, argv_);
        desktop_ = std::make_unique<DesktopPlatform>();
    }
    return desktop_->platform;
}

int DesktopBackend::runEventLoop() { return desktop_->app.run(); }

}  // namespace mendrix
