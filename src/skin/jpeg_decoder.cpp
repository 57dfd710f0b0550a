#include "skin/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/error.h"
#include "platform/file_system.h"
#include "skin/picture_limits.h"

namespace mendrix {

namespace {

// libjpeg's default manager exits the process; this one jumps back instead.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

[[noreturn]] void onError(j_common_ptr cinfo) {
    auto* mgr = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(mgr->escape, 1);
}

void onMessage(j_common_ptr, int) {}


std::string jpegError(int code) { return "JPEG error #" + std::to_string(code); }

// Adobe's writers store CMYK inverted (255 is no ink); djpeg and the common
// viewers take each colour as its inverted ink scaled by the inverted black.
void InvertedCmykToRgb(const uint8_t* cmyk, uint8_t* rgb, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i, cmyk += 4, rgb += 3) {
        const unsigned black = cmyk[3];
        for (int c = 0; c < 3; ++c) rgb[c] = uint8_t((cmyk[c] * black + 127) / 255);
    }
}

// Everything that must not hold C++ objects across the longjmp lives here;
// the buffers belong to the caller. The picture comes from `file`, or from
// `bytes` when there is none. Four-colour rows are decoded into `cmykRow`,
// then turned into RGB.
int decode(std::FILE* file, const std::string& bytes, PixelBuffer& out, std::vector<uint8_t>& cmykRow) {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.base);
    err.base.error_exit = onError;
    err.base.emit_message = onMessage;
    if (setjmp(err.escape)) {
        const int code = err.base.msg_code;
        jpeg_destroy_decompress(&cinfo);
        return code == 0 ? -1 : code;
    }
    jpeg_create_decompress(&cinfo);
    if (file) {
        jpeg_stdio_src(&cinfo, file);
    } else {
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    }
    jpeg_read_header(&cinfo, TRUE);
    cinfo.dct_method = JDCT_FLOAT;
    const bool fourColour = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    if (fourColour) cinfo.out_color_space = JCS_CMYK;
    else if (cinfo.jpeg_color_space != JCS_GRAYSCALE) cinfo.out_color_space = JCS_RGB;
    jpeg_calc_output_dimensions(&cinfo);
    const int channels = fourColour ? 3 : cinfo.out_color_components;
    if (!PictureSizeAllowed(cinfo.output_width, cinfo.output_height, channels == 1 ? 1 : 3) ||
        (channels != 1 && channels != 3) || (fourColour && cinfo.out_color_components != 4)) {
        jpeg_destroy_decompress(&cinfo);
        return JERR_IMAGE_TOO_BIG;
    }
    out.width = int32_t(cinfo.output_width);
    out.height = int32_t(cinfo.output_height);
    out.channels = channels;
    out.data.resize(size_t(out.width) * out.height * channels);
    cmykRow.resize(fourColour ? size_t(out.width) * 4 : 0);
    jpeg_start_decompress(&cinfo);
    const size_t stride = size_t(out.width) * channels;
    while (cinfo.output_scanline < cinfo.output_height) {
        uint8_t* target = out.data.data() + stride * cinfo.output_scanline;
        JSAMPROW row = fourColour ? cmykRow.data() : target;
        jpeg_read_scanlines(&cinfo, &row, 1);
        if (fourColour) InvertedCmykToRgb(cmykRow.data(), target, size_t(out.width));
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return 0;
}

}  // namespace

PixelBuffer DecodeJpegFile(const std::string& path) {
    const FilePtr file = OpenFile(path, "rb");
    if (!file) throw Error(jpegError(JERR_INPUT_EMPTY));
    PixelBuffer pixels;
    std::vector<uint8_t> cmykRow;
    const int code = decode(file.get(), {}, pixels, cmykRow);
    if (code != 0) throw Error(jpegError(code < 0 ? 0 : code));
    return pixels;
}

PixelBuffer DecodeJpegBytes(const std::string& bytes) {
    PixelBuffer pixels;
    std::vector<uint8_t> cmykRow;
    const int code = decode(nullptr, bytes, pixels, cmykRow);
    if (code != 0) throw Error(jpegError(code < 0 ? 0 : code));
    return pixels;
}

}  // namespace mendrix
