// The Win32 factory of the system's windows.
#pragma once

#include "platform/platform.h"

namespace mendrix::win32 {

class Win32Application;

class Win32Ui : public Ui {
public:
    explicit Win32Ui(Win32Application& app) : app_(app) {}
    // The menu window becomes the application's main window, which carries
    // its title, its icon and its system menu.
    std::unique_ptr<MenuWindow> createMenuWindow(const FormDefinition& form) override;
    std::unique_ptr<LoadingWindow> createLoadingWindow() override;
    std::unique_ptr<DialogWindow> createDialog() override;

private:
    Win32Application& app_;
};

}  // namespace mendrix::win32
