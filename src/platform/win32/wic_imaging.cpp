#include "platform/win32/wic_imaging.h"

#include <objbase.h>

namespace mendrix::win32 {

IWICImagingFactory* CreateWicFactory() {
    // Already initialised in another mode is fine: WIC works in either.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    IWICImagingFactory* factory = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                reinterpret_cast<void**>(&factory))))
        return nullptr;
    return factory;
}

}  // namespace mendrix::win32
