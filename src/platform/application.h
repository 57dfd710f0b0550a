// The application object: title, icon, minimise, termination, boxes, hook.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace mendrix {

enum class MessageIcon { None, Error };

// A window message as the hook sees it.
struct AppMessage {
    uint32_t message = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
};

constexpr uint32_t WM_SYSCOMMAND_ = 0x0112;

class Application {
public:
    virtual ~Application() = default;
    // The text taskbars show for the program.
    virtual void setTitle(const std::string& utf8) = 0;
    virtual std::string title() const = 0;
    virtual void setIcon(const std::string& path) = 0;  // throws Error when not an icon
    virtual void minimize() = 0;
    virtual void terminate() = 0;
    virtual bool terminated() const = 0;
    // Modal; returns when closed.
    virtual void messageBox(const std::string& text, const std::string& caption, MessageIcon) = 0;
    // The error box for an error nobody handled: the message with its full
    // stop (ErrorBoxText), captioned with the title.
    virtual void showError(const std::string& message) = 0;
    // Dispatches what is waiting, without waiting for more.
    virtual void processMessages() = 0;
    virtual void sleep(int32_t milliseconds) = 0;
    // Every message taken from the queue passes through the hook first.
    virtual void setMessageHook(std::function<void(AppMessage&, bool& handled)>) = 0;
    // The program's window menu (Alt+Space, the Menu key, Shift+F10 on the
    // menu window); choosing an item posts WM_SYSCOMMAND with its id.
    virtual void insertSystemMenuItem(int position, const std::string& utf8, uint32_t id,
                                      bool isDefault) = 0;
    virtual void insertSystemMenuSeparator(int position) = 0;
    virtual int32_t screenWidth() const = 0;
    virtual int32_t screenHeight() const = 0;
    // The display's refresh interval in milliseconds (16.7 when unknown).
    virtual double frameInterval() const = 0;
};

}  // namespace mendrix
