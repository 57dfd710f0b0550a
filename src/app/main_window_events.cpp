// The menu window's activation, closing, focus, hook and removal handlers.
#include "app/Unit1.h"
#include "app/splash.h"
#include "menu/shell_launch.h"
#include "skin/slide.h"
#include "system/about.h"

namespace mendrix {

void TMainForm::FormActivate() {
    // Busy picks out the activation that slides in. It is cleared straight afterwards, so a later
    // activation skips the slide unless Busy has been set again.
    if (Busy) SlideIn(*window_, platform_.app, MenuSettings, Busy);
    Busy = false;
    if (CommandLineOptions.SplashHold && loadMenu_) loadMenu_->ReleaseLoadingScreen();
}

void TMainForm::FormClose() {
    // WMDeviceChange raises this flag before it closes the window, so a menu run from a disc that
    // goes away closes without the slide-out.
    if (ClosingForRemoval) return;
    SlideOut(*window_, platform_.app, MenuSettings, Busy);
}

void TMainForm::TextEnter() {
    if (MenuSettings.DisableSelText) window_->clearActiveControl();
}

void TMainForm::MyAppMessage(AppMessage& msg, bool& handled) {
    mendrix::MyAppMessage(msg, handled, platform_.ui, [this](const std::string& target) { ShellOpen(target); });
}

void TMainForm::WMDeviceChange() {
    if (!Location.RunningFromCD) return;
    ClosingForRemoval = true;
    window_->close();
}

void TMainForm::ShellOpen(const std::string& target) { mendrix::ShellOpen(platform_.desktop, target); }

}  // namespace mendrix
