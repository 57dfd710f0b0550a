#include "skin/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/error.h"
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

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string jpegError(int code) { return "JPEG error #" + std::to_string(code); }

// Everything that must not hold C++ objects across the longjmp lives here.
int decode(std::FILE* file, PixelBuffer& out) {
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
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    cinfo.dct_method = JDCT_FLOAT;
    if (cinfo.jpeg_color_space != JCS_GRAYSCALE) cinfo.out_color_space = JCS_RGB;
    jpeg_calc_output_dimensions(&cinfo);
    const int channels = cinfo.out_color_components;
    if (!PictureSizeAllowed(cinfo.output_width, cinfo.output_height, channels == 1 ? 1 : 3) ||
        (channels != 1 && channels != 3)) {
        jpeg_destroy_decompress(&cinfo);
        return JERR_IMAGE_TOO_BIG;
    }
    out.width = int32_t(cinfo.output_width);
    out.height = int32_t(cinfo.output_height);
    out.channels = channels;
    out.data.resize(size_t(out.width) * out.height * channels);
    jpeg_start_decompress(&cinfo);
    const size_t stride = size_t(out.width) * channels;
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.data.data() + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return 0;
}

}  // namespace

PixelBuffer DecodeJpegFile(const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) throw Error(jpegError(JERR_INPUT_EMPTY));
    PixelBuffer pixels;
    const int code = decode(file.get(), pixels);
    if (code != 0) throw Error(jpegError(code < 0 ? 0 : code));
    return pixels;
}

}  // namespace mendrix
