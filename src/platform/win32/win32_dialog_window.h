// A fixed-border modal dialog whose labels it draws itself.
#pragma once

#include <memory>
#include <vector>

#include "platform/dialogs.h"
#include "platform/win32/native_window.h"
#include "platform/win32/win32_label.h"

namespace mendrix::win32 {

class Win32Application;

class Win32DialogWindow : public NativeWindow, public DialogWindow {
public:
    // Owned by the application's main window, which it disables while it is up.
    explicit Win32DialogWindow(Win32Application& app);

    void setCaption(const std::string& utf8) override;
    void setClientSize(int32_t width, int32_t height) override;
    void move(Point topLeft) override;
    void setColour(Colour colour) override;
    void setFont(const FontSpec& spec) override { font_ = spec; }
    Label& addLabel() override;
    void setOnMouseMove(std::function<void(Point)> handler) override { onMouseMove_ = std::move(handler); }
    // Every message of its loop passes the application's hook.
    void showModal() override;
    void close() override;

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The label on top at that client point, or null.
    Win32Label* labelAt(POINT p) const;
    void paint(HDC dc);

    Win32Application& app_;
    FontSpec font_;
    Colour colour_ = kSystemColourFlag | 15;  // clBtnFace
    SIZE client_{0, 0};
    std::vector<std::unique_ptr<Win32Label>> labels_;
    Win32Label* pressed_ = nullptr;
    std::function<void(Point)> onMouseMove_;
    bool closed_ = false;
};

std::unique_ptr<DialogWindow> CreateWin32Dialog(Win32Application& app);

}  // namespace mendrix::win32
