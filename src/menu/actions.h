// What a released button does: its Action keywords, in a fixed order.
#pragma once

#include <functional>
#include <string>

#include "config/action_button.h"
#include "config/menu_settings.h"
#include "platform/application.h"
#include "platform/desktop.h"
#include "platform/drives.h"

namespace mendrix {

struct ActionEnvironment {
    Desktop& desktop;
    Drives& drives;
    Application& app;
    const TMenuSettings& settings;
    bool runningFromCD;
    std::string discDrive;  // the mount point of the configuration's volume
    std::function<void()> closeMainWindow;
    bool& busy;
    // Told, in one sentence, when a RUN or WINEXEC started nothing; the
    // sentence names the file and why, not the button.
    std::function<void(const std::string&)> launchFailed;
};

// The keyword anywhere in the button's Action text, exact characters.
bool ActionHas(const TActionButton& button, const std::string& keyword);

// RUN, WINEXEC, MINIMIZE, EJECT, CLOSE, each when Action holds it, in that
// order whatever the order in the text. busy is true while RUN and WINEXEC run.
void PerformActions(const TActionButton& button, ActionEnvironment& env);

}  // namespace mendrix
