// A Win32 window owned by a C++ object that answers its messages.
#pragma once

#include <windows.h>

#include <string>

namespace mendrix::win32 {

struct WindowClass {
    const wchar_t* name;
    HBRUSH background = nullptr;  // null: the window paints all of itself
    UINT style = 0;
};

struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Puts what was just drawn on a window's device context on the screen.
// Windows shows it at once; Wine only once the thread next looks at its
// message queue, which asking for the queue's state does without handling
// any message. (It marks the queued messages as seen, which only
// WaitMessage and MsgWaitForMultipleObjects care about.)
void ShowDrawnNow();

class NativeWindow {
public:
    NativeWindow() = default;
    virtual ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    HWND hwnd() const { return hwnd_; }

protected:
    // Messages reach handleMessage from the window's first one on; the class
    // is registered on first use.
    void create(const WindowClass& windowClass, DWORD style, DWORD exStyle, const std::wstring& text,
                const WindowPlacement& at, HWND parent);
    virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    HWND hwnd_ = nullptr;
};

}  // namespace mendrix::win32
