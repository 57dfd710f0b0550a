// The Qt factory of the system's windows.
#pragma once

#include "platform/platform.h"

namespace mendrix::qt {

class QtApplication;

class QtUi : public Ui {
public:
    explicit QtUi(QtApplication& app) : app_(app) {}
    // The menu window becomes the application's main window, which carries
    // its title and its window menu.
    std::unique_ptr<MenuWindow> createMenuWindow(const FormDefinition& form) override;
    std::unique_ptr<LoadingWindow> createLoadingWindow() override;
    std::unique_ptr<DialogWindow> createDialog() override;

private:
    QtApplication& app_;
};

}  // namespace mendrix::qt
