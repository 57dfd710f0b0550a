// BMP skin pictures as the skin stages load them, through the header check
// and Qt's reader: any bytes give a picture within the size limits, or the
// "Bitmap image is not valid" error.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QtGlobal>

#include "memory_file.h"
#include "platform/error.h"
#include "platform/qt/qt_bitmap_loader.h"
#include "skin/picture_limits.h"
#include "skin/skin_image.h"

// Qt's reader warns about every odd palette index; that output only slows
// the run down.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static MemoryFile file;
    static mendrix::qt::QtBitmapLoader loader;
    file.assign(data, size);
    try {
        const mendrix::BitmapPtr bitmap = mendrix::LoadBitmapFile(file.path(), loader);
        if (!bitmap || !mendrix::PictureSizeAllowed(bitmap->width(), bitmap->height(), 4)) std::abort();
    } catch (const mendrix::Error& e) {
        if (std::string(e.what()) != "Bitmap image is not valid") std::abort();
    }
    return 0;
}
