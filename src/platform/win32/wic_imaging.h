// The Windows Imaging Component, which reads and writes the picture formats
// (PNG, GIF, TIFF, JPEG, BMP, ICO) that disc authors bring to the tools.
#pragma once

#include <windows.h>

#include <wincodec.h>

namespace mendrix::win32 {

// Owns one COM interface pointer.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() {
        if (p_) p_->Release();
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    T* operator->() const { return p_; }
    T* get() const { return p_; }
    T** out() { return &p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

// Initialises COM on this thread as needed; null when WIC is unavailable.
// The caller releases the factory.
IWICImagingFactory* CreateWicFactory();

}  // namespace mendrix::win32
