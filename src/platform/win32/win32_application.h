// The application object on the Win32 message loop: title, icon, minimise,
// termination, message boxes, the message hook and the system menu.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"

namespace mendrix::win32 {

class Win32Application : public Application {
public:
    Win32Application();
    ~Win32Application() override;
    Win32Application(const Win32Application&) = delete;
    Win32Application& operator=(const Win32Application&) = delete;

    void setTitle(const std::string& utf8) override;
    std::string title() const override { return title_; }
    void setIcon(const std::string& path) override;
    void minimize() override;
    void terminate() override;
    bool terminated() const override { return terminated_; }
    void messageBox(const std::string& text, const std::string& caption, MessageIcon icon) override;
    void showError(const std::string& message) override;
    void processMessages() override;
    void sleep(int32_t milliseconds) override;
    void setMessageHook(std::function<void(AppMessage&, bool& handled)> hook) override;
    void insertSystemMenuItem(int position, const std::string& utf8, uint32_t id, bool isDefault) override;
    void insertSystemMenuSeparator(int position) override;
    int32_t screenWidth() const override;
    int32_t screenHeight() const override;
    double frameInterval() const override;

    // Runs the message loop until the program ends; returns the exit code.
    int run();

    // For the windows of this layer. The main window carries the title, the
    // icon and the system menu; the program ends when it closes.
    void setMainWindow(HWND window);
    HWND mainWindow() const { return mainWindow_; }
    void mainWindowClosed();
    // Takes one message through the hook and dispatches it; false when it
    // was the end of the program (left in the queue for the outer loop).
    bool handleNextMessage(bool wait);

private:
    std::string title_;
    HWND mainWindow_ = nullptr;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    std::function<void(AppMessage&, bool&)> hook_;
    bool terminated_ = false;
    bool running_ = false;
};

}  // namespace mendrix::win32
