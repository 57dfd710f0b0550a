#include "platform/win32/win32_drives.h"

#include <dbt.h>
#include <mmsystem.h>

#include <cwctype>

#include "platform/win32/wide_string.h"

namespace mendrix::win32 {

namespace {

constexpr wchar_t kWatchClass[] = L"MendrixVolumeWatch";

LRESULT CALLBACK watchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_DEVICECHANGE) return DefWindowProcW(window, message, wParam, lParam);
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(lParam);
    if (wParam != DBT_DEVICEREMOVECOMPLETE || !header || header->dbch_devicetype != DBT_DEVTYP_VOLUME)
        return TRUE;
    DefWindowProcW(window, message, wParam, lParam);
    auto* watch = reinterpret_cast<Win32Drives::Watch*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const DWORD units = reinterpret_cast<const DEV_BROADCAST_VOLUME*>(lParam)->dbcv_unitmask;
    if (watch && (units >> (watch->letter - L'A') & 1) && watch->onGone) {
        // Once only: the removal ends the menu.
        const auto onGone = std::move(watch->onGone);
        watch->onGone = nullptr;
        onGone();
    }
    return TRUE;
}

void registerWatchClass() {
    static const bool registered = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = watchProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = kWatchClass;
        return RegisterClassW(&wc) != 0;
    }();
    (void)registered;
}

}  // namespace

Win32Drives::~Win32Drives() {
    for (auto& w : watches_)
        if (w->window) DestroyWindow(w->window);
}

VolumeInfo Win32Drives::volumeOf(const std::string& path) {
    VolumeInfo info;
    info.mountPoint = path.substr(0, 2);
    info.optical = GetDriveTypeW(Widen(info.mountPoint + "\\").c_str()) == DRIVE_CDROM;
    return info;
}

void Win32Drives::eject(const std::string& mountPoint) {
    const std::wstring element = Widen(mountPoint.substr(0, 1) + ":");
    MCI_OPEN_PARMSW open{};
    open.lpstrDeviceType = L"CDAudio";
    open.lpstrElementName = element.c_str();
    if (mciSendCommandW(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&open)) != 0)
        return;
    mciSendCommandW(open.wDeviceID, MCI_SET, MCI_SET_DOOR_OPEN, 0);
    mciSendCommandW(open.wDeviceID, MCI_CLOSE, 0, 0);
}

void Win32Drives::watchRemoval(const std::string& mountPoint, std::function<void()> onGone) {
    const wchar_t letter = mountPoint.size() == 2 && mountPoint[1] == ':' ? std::towupper(wchar_t(mountPoint[0])) : 0;
    if (letter < L'A' || letter > L'Z') return;
    registerWatchClass();
    auto watch = std::make_unique<Watch>(Watch{letter, std::move(onGone)});
    watch->window = CreateWindowExW(WS_EX_TOOLWINDOW, kWatchClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
    if (!watch->window) return;
    SetWindowLongPtrW(watch->window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(watch.get()));
    watches_.push_back(std::move(watch));
}

}  // namespace mendrix::win32
