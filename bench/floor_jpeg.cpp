/*
 * Decodes a JPEG through libjpeg, whose fatal errors leave by longjmp and are turned into a false
 * return. The outer function owns the file and the image, so both outlive the jump and are
 * released or reset there.
 */
#include "floor_jpeg.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace mendrix::bench {

namespace {

struct Failure {
    // Must stay the first member: libjpeg hands back a pointer to it, which fail() casts to the
    // whole Failure.
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

[[noreturn]] void fail(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<Failure*>(cinfo->err)->escape, 1); }

// No C++ object with a destructor may live across the longjmp.
bool decodeInto(std::FILE* file, QImage* image) {
    jpeg_decompress_struct cinfo;
    Failure err;
    cinfo.err = jpeg_std_error(&err.base);
    err.base.error_exit = fail;
    // Returns 0 when first called and 1 when fail() jumps back here.
    if (setjmp(err.escape)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    // Settings belong between these two calls: reading the header fills in defaults, and starting
    // the decompression fixes them.
    cinfo.dct_method = JDCT_FLOAT;
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    *image = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB888);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Asked anew for each row, as QImage pads rows to four bytes: 101 pixels take 303 bytes
        // but 304 in memory.
        JSAMPROW row = image->scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

}  // namespace

QImage DecodeJpegMinimal(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return {};
    QImage image;
    // An error midway leaves a partly filled image, which is dropped.
    if (!decodeInto(file, &image)) image = QImage();
    std::fclose(file);
    return image;
}

}  // namespace mendrix::bench
