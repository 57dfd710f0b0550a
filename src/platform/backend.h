// What the program's modes ask of the platform they run on; main.cpp hands
// one to ProgramMain. Each part is made when first asked for, so a mode that
// shows nothing never starts a window system.
#pragma once

#include <string>

#include "platform/bitmap.h"
#include "platform/file_watcher.h"
#include "platform/picture_pixels.h"
#include "platform/platform.h"
#include "platform/preview_painter.h"

namespace mendrix {

class Backend {
public:
    virtual ~Backend() = default;
    // Picture files decoded without any window: --check, --make-mask and the
    // headless platform read pictures through these.
    virtual BitmapLoader& bitmaps() = 0;
    virtual PicturePixelsLoader& picturePixels() = 0;
    // The machine's drives and sound setting on windows and services that
    // show and play nothing, for --dump-config.
    virtual Platform& headless() = 0;
    // --preview's painter; it may start the toolkit without a display.
    virtual PreviewPainter& previewPainter() = 0;
    // Whether the menu can be shown; when not, `why` says so in a few words.
    virtual bool canShowMenu(std::string& why) = 0;
    // The menu's platform, once canShowMenu said yes, and the watch on the
    // files it reads (for --watch); both only after menu() was called.
    virtual Platform& menu() = 0;
    virtual FileWatcher& fileWatcher() = 0;
    // Runs the event loop until the menu window has closed.
    virtual int runEventLoop() = 0;
};

}  // namespace mendrix
