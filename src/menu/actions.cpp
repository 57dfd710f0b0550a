#include "menu/actions.h"

#include "menu/shell_launch.h"
#include "platform/executable_file.h"
#include "platform/file_system.h"
#include "system/disc_drive.h"

namespace mendrix {

namespace {

class BusyScope {
public:
    explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
    ~BusyScope() { busy_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
};

void run(const TActionButton& button, ActionEnvironment& env) {
    BusyScope busy(env.busy);
    if (!RegularFileExists(button.Params)) {
        ShellOpen(env.desktop,
                  button.OnNotFound.empty() ? env.settings.DefNotFoundProg : button.OnNotFound);
        return;
    }
    const std::string extension = ExtractFileExt(button.Params);
    if (env.desktop.isExtensionRegistered(extension) || IsExecutableFile(button.Params)) {
        ShellRun(env.desktop, button.ShellRunAction, button.Params, button.ShellRunParams,
                 button.ShellRunPath);
    } else if (button.UnAssExt.empty()) {
        ShellRun(env.desktop, "OPEN", env.settings.DefUnAssExtProg, env.settings.DefUnAssExtParam,
                 "");
    } else {
        ShellRun(env.desktop, "OPEN", button.UnAssExt, "", "");
    }
}

}  // namespace

bool ActionHas(const TActionButton& button, const std::string& keyword) {
    return button.Action.find(keyword) != std::string::npos;
}

void PerformActions(const TActionButton& button, ActionEnvironment& env) {
    if (ActionHas(button, "RUN")) run(button, env);
    if (ActionHas(button, "WINEXEC")) {
        BusyScope busy(env.busy);
        ShellOpen(env.desktop, button.Params);
    }
    if (ActionHas(button, "MINIMIZE")) env.app.minimize();
    if (ActionHas(button, "EJECT") && env.runningFromCD) EjectDisc(env.drives, env.discDrive);
    if (ActionHas(button, "CLOSE") && env.closeMainWindow) env.closeMainWindow();
}

}  // namespace mendrix
