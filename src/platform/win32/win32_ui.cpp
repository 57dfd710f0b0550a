/*
 * Builds each kind of window behind its platform-neutral interface and hands ownership to the
 * caller; the menu window and dialogs also receive the application, which the factory only refers
 * to.
 */
#include "platform/win32/win32_ui.h"

#include "platform/win32/win32_application.h"
#include "platform/win32/win32_dialog_window.h"
#include "platform/win32/win32_loading_window.h"
#include "platform/win32/win32_menu_window.h"

namespace mendrix::win32 {

std::unique_ptr<MenuWindow> Win32Ui::createMenuWindow(const FormDefinition& form) {
    return std::make_unique<Win32MenuWindow>(app_, form);
}

std::unique_ptr<LoadingWindow> Win32Ui::createLoadingWindow() { return std::make_unique<Win32LoadingWindow>(); }

std::unique_ptr<DialogWindow> Win32Ui::createDialog() { return CreateWin32Dialog(app_); }

}  // namespace mendrix::win32
