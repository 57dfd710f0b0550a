/*
 * Tells whether a path is on an optical drive, opens a drive's door and reports when its volume
 * goes away. Each watch is a hidden window kept in watches_ until the Win32Drives object is
 * destroyed. Its notice arrives through window messages, so the thread that called watchRemoval()
 * has to keep handling them.
 */
#include "platform/win32/win32_drives.h"

#include <dbt.h>
#include <mmsystem.h>

#include <cwctype>

#include "platform/win32/native_window.h"
#include "platform/win32/wide_string.h"

namespace mendrix::win32 {

namespace {

constexpr wchar_t kWatchClass[] = L"MendrixVolumeWatch";

}  // namespace

// A hidden top-level window: the WM_DEVICECHANGE broadcasts go to those.
class Win32Drives::RemovalWindow : public NativeWindow {
public:
    RemovalWindow(wchar_t letter, std::function<void()> onGone) : letter_(letter), onGone_(std::move(onGone)) {
        create(WindowClass{kWatchClass}, WS_POPUP, WS_EX_TOOLWINDOW, L"", {}, nullptr);
    }

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_DEVICECHANGE) return NativeWindow::handleMessage(message, wParam, lParam);
        const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(lParam);
        // The header is common to all device notices; only the volume type has the unit mask read
        // below.
        if (wParam != DBT_DEVICEREMOVECOMPLETE || !header || header->dbch_devicetype != DBT_DEVTYP_VOLUME)
            return TRUE;
        NativeWindow::handleMessage(message, wParam, lParam);
        const DWORD units = reinterpret_cast<const DEV_BROADCAST_VOLUME*>(lParam)->dbcv_unitmask;
        // Bit 0 of the mask stands for A:, so E: is bit 4, or 0x10. One notice can name several
        // drives.
        if ((units >> (letter_ - L'A') & 1) && onGone_) {
            // Once only: the removal ends the menu.
            const auto onGone = std::move(onGone_);
            onGone_ = nullptr;
            onGone();
        }
        return TRUE;
    }

    wchar_t letter_;
    std::function<void()> onGone_;
};

// Defined here, where RemovalWindow is complete, because the vector's unique_ptr must be able to
// delete it.
Win32Drives::Win32Drives() = default;
Win32Drives::~Win32Drives() = default;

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
    // If the device cannot be opened there is nothing to close, and the call ends silently.
    if (mciSendCommandW(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&open)) != 0)
        return;
    mciSendCommandW(open.wDeviceID, MCI_SET, MCI_SET_DOOR_OPEN, 0);
    mciSendCommandW(open.wDeviceID, MCI_CLOSE, 0, 0);
}

void Win32Drives::watchRemoval(const std::string& mountPoint, std::function<void()> onGone) {
    // "e:" gives E, while a network prefix or any other text gives 0 and is refused by the range
    // test, which also keeps the later bit shift within 0 to 25.
    const wchar_t letter = mountPoint.size() == 2 && mountPoint[1] == ':' ? std::towupper(wchar_t(mountPoint[0])) : 0;
    if (letter < L'A' || letter > L'Z') return;
    auto watch = std::make_unique<RemovalWindow>(letter, std::move(onGone));
    // Without a window no notice could arrive, so the watch is dropped and onGone never runs.
    if (!watch->hwnd()) return;
    watches_.push_back(std::move(watch));
}

}  // namespace mendrix::win32
