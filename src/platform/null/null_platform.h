// Every interface of the platform, silent and deterministic: for the modes
// that show nothing, for fuzzing and for tests. Any part may be swapped for
// a real one in `platform` (the drives of the machine, say).
#pragma once

#include "platform/null/null_application.h"
#include "platform/null/null_services.h"
#include "platform/null/null_windows.h"
#include "platform/platform.h"

namespace mendrix::null {

struct NullPlatform {
    NullApplication app;
    NullUi ui;
    NullBitmapLoader bitmaps;
    NullDesktop desktop;
    NullDrives drives;
    NullSound sound;
    Platform platform{app, ui, bitmaps, desktop, drives, sound, sound};
};

}  // namespace mendrix::null
