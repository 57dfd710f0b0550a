/*
 * Carries out a button's Action keywords and reports launches that failed. PerformActions tests
 * the keywords one after another; RUN goes through run, which picks the file itself or a fallback
 * program. The shell helpers return a reason that is empty on success, and tell passes failures on
 * as a sentence. The busy flag in the environment is shared with the caller and raised only around
 * launches.
 */
#include "menu/actions.h"

#include "menu/shell_launch.h"
#include "platform/executable_file.h"
#include "platform/file_system.h"
#include "system/disc_drive.h"

namespace mendrix {

namespace {

// Raises the flag for a scope and lowers it on every way out, exceptions included. It sets false
// rather than the earlier value, so scopes on the same flag must not be nested.
class BusyScope {
public:
    explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
    ~BusyScope() { busy_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
};

std::string quoted(const std::string& s) { return "'" + s + "'"; }

void tell(ActionEnvironment& env, const std::string& sentence) {
    // The callback is optional; calling an empty std::function would throw.
    if (env.launchFailed) env.launchFailed(sentence);
}

// A fallback that the menu starts in place of the button's file.
void fallBack(ActionEnvironment& env, const std::string& problem, const std::string& fallback,
              const std::string& keys, const std::string& why) {
    // The launch was already tried while the caller's arguments were evaluated; an empty reason
    // means that it started.
    if (why.empty()) return;
    if (fallback.empty())
        tell(env, problem + ", and neither " + keys + " is set");
    else
        tell(env, problem + ", and its fallback " + quoted(fallback) + " did not start: " + why);
}

// Tries three cases in turn: a missing file starts the not-found fallback, a file that is
// registered or executable is opened, and the rest go to the fallback for unassociated types. The
// button's own fallback takes precedence over the one in the settings.
void run(const TActionButton& button, ActionEnvironment& env) {
    BusyScope busy(env.busy);
    if (!RegularFileExists(button.Params)) {
        const std::string& fallback = button.OnNotFound.empty() ? env.settings.DefNotFoundProg : button.OnNotFound;
        const std::string problem = button.Params.empty() ? "RUN has no Params" : quoted(button.Params) + " was not found";
        fallBack(env, problem, fallback, "OnNotFound nor DefNotFoundProg", ShellOpen(env.desktop, fallback));
        return;
    }
    const std::string extension = ExtractFileExt(button.Params);
    // An executable needs no registered extension, so either condition is enough.
    if (env.desktop.isExtensionRegistered(extension) || IsExecutableFile(button.Params)) {
        const std::string why = ShellRun(env.desktop, button.ShellRunAction, button.Params, button.ShellRunParams,
                                         button.ShellRunPath);
        if (!why.empty()) tell(env, quoted(button.Params) + " did not open: " + why);
        return;
    }
    const std::string problem = quoted(button.Params) + " has no application installed for its type" +
                                (extension.empty() ? std::string() : " (" + extension + ")");
    // DefUnAssExtParam goes only with the default program; a button's own UnAssExt is started
    // without parameters.
    if (button.UnAssExt.empty()) {
        fallBack(env, problem, env.settings.DefUnAssExtProg, "UnAssExt nor DefUnAssExtProg",
                 ShellRun(env.desktop, "OPEN", env.settings.DefUnAssExtProg, env.settings.DefUnAssExtParam, ""));
    } else {
        // The key names can stay empty here, since they are used only when the fallback is empty.
        fallBack(env, problem, button.UnAssExt, "", ShellRun(env.desktop, "OPEN", button.UnAssExt, "", ""));
    }
}

}  // namespace

bool ActionHas(const TActionButton& button, const std::string& keyword) {
    return button.Action.find(keyword) != std::string::npos;
}

// The tests are independent, so a failed launch does not stop what follows: "RUN CLOSE" still
// closes the window.
void PerformActions(const TActionButton& button, ActionEnvironment& env) {
    if (ActionHas(button, "RUN")) run(button, env);
    if (ActionHas(button, "WINEXEC")) {
        // Ends with this block, so the flag is down again before MINIMIZE, EJECT and CLOSE.
        BusyScope busy(env.busy);
        const std::string why = ShellOpen(env.desktop, button.Params);
        if (!why.empty())
            tell(env, button.Params.empty() ? "WINEXEC has no Params" : quoted(button.Params) + " did not open: " + why);
    }
    if (ActionHas(button, "MINIMIZE")) env.app.minimize();
    // Without the runningFromCD condition, a menu started from elsewhere would try to eject a
    // drive.
    if (ActionHas(button, "EJECT") && env.runningFromCD) EjectDisc(env.drives, env.discDrive);
    if (ActionHas(button, "CLOSE") && env.closeMainWindow) env.closeMainWindow();
}

}  // namespace mendrix
