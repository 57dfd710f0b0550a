// Everything the system asks of its platform, in one place.
#pragma once

#include <memory>

#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/sound.h"
#include "platform/window.h"

namespace mendrix {

class Ui {
public:
    virtual ~Ui() = default;
    // The window and its panel start as `form` says.
    virtual std::unique_ptr<MenuWindow> createMenuWindow(const FormDefinition& form) = 0;
    virtual std::unique_ptr<LoadingWindow> createLoadingWindow() = 0;
    virtual std::unique_ptr<DialogWindow> createDialog() = 0;
};

struct Platform {
    Application& app;
    Ui& ui;
    BitmapLoader& bitmaps;
    Desktop& desktop;
    Drives& drives;
    SoundPlayer& sound;
    SoundSetting& soundSetting;
};

}  // namespace mendrix
