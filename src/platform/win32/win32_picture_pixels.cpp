/*
 * Reads the first frame of a picture file into 32-bit ARGB words through the Windows Imaging
 * Component. The steps run from decoder to size check to format converter to pixel copy, and each
 * one that fails puts its reason in whyNot and returns nothing. The frame's own format decides
 * whether the alpha values are kept or forced to opaque.
 */
#include "platform/win32/win32_picture_pixels.h"

#include "platform/win32/wic_imaging.h"
#include "platform/win32/wide_string.h"
#include "skin/picture_limits.h"

namespace mendrix::win32 {

namespace {

// A failed query counts as no alpha, so load then makes the picture fully opaque.
bool formatHasAlpha(IWICImagingFactory* factory, const WICPixelFormatGUID& format) {
    ComPtr<IWICComponentInfo> component;
    if (FAILED(factory->CreateComponentInfo(format, component.out()))) return false;
    ComPtr<IWICPixelFormatInfo2> info;
    if (FAILED(component->QueryInterface(IID_IWICPixelFormatInfo2, reinterpret_cast<void**>(info.out()))))
        return false;
    BOOL alpha = FALSE;
    return SUCCEEDED(info->SupportsTransparency(&alpha)) && alpha;
}

}  // namespace

// whyNot is written on failure and left untouched on success, so the returned optional is what
// tells the two apart.
std::optional<PicturePixels> Win32PicturePixelsLoader::load(const std::string& path, std::string& whyNot) {
    ComPtr<IWICImagingFactory> factory;
    *factory.out() = CreateWicFactory();
    if (!factory) {
        whyNot = "no picture reader is available";
        return std::nullopt;
    }
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    if (FAILED(factory->CreateDecoderFromFilename(Widen(path).c_str(), nullptr, GENERIC_READ,
                                                  WICDecodeMetadataCacheOnDemand, decoder.out())) ||
        FAILED(decoder->GetFrame(0, frame.out()))) {
        whyNot = "not a picture file that can be read";
        return std::nullopt;
    }
    UINT width = 0;
    UINT height = 0;
    frame->GetSize(&width, &height);
    // The size is known from the header; an oversized picture is refused before it is decoded.
    if (!PictureSizeAllowed(width, height, 4)) {
        whyNot = "the picture is too large";
        return std::nullopt;
    }
    // The format is taken from the frame, not the converter, whose output has an alpha channel
    // whatever the file held.
    WICPixelFormatGUID format{};
    frame->GetPixelFormat(&format);
    PicturePixels pixels;
    pixels.width = int32_t(width);
    pixels.height = int32_t(height);
    pixels.hasAlpha = formatHasAlpha(factory.get(), format);
    // Brings palette, grey and other layouts to one form, with colours not premultiplied by alpha,
    // so one buffer layout is enough below.
    ComPtr<IWICFormatConverter> converter;
    if (FAILED(factory->CreateFormatConverter(converter.out())) ||
        FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom))) {
        whyNot = "the picture's pixel format cannot be read";
        return std::nullopt;
    }
    // One word per pixel without row padding: 100 by 50 gives 5000 words, a stride of 400 and
    // 20000 bytes.
    pixels.argb.resize(size_t(width) * size_t(height));
    // BGRA bytes are 0xAARRGGBB words on this little-endian machine.
    if (FAILED(converter->CopyPixels(nullptr, width * 4, UINT(pixels.argb.size() * 4),
                                     reinterpret_cast<BYTE*>(pixels.argb.data())))) {
        whyNot = "the picture is damaged";
        return std::nullopt;
    }
    // Sets the top byte and leaves the colour alone: 0x00123456 becomes 0xFF123456.
    if (!pixels.hasAlpha)
        for (uint32_t& p : pixels.argb) p |= 0xFF000000u;
    return pixels;
}

}  // namespace mendrix::win32
