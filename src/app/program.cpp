/*
 * Picks one mode from the command line and returns its exit status. ProgramMain tests the switches
 * in a fixed order and the first match wins, so "--check --help" prints the help. The information
 * and authoring modes return before the backend is asked whether it can show a menu. The --watch
 * mode and the plain menu come after that test, and both get the event loop as a function.
 */
#include "app/program.h"

#include "app/Unit1.h"
#include "app/early_skin_decode.h"
#include "app/usage_text.h"
#include "authoring/config_check.h"
#include "authoring/config_preview.h"
#include "authoring/dump_config.h"
#include "authoring/make_mask.h"
#include "authoring/watch_menu.h"
#include "platform/file_system.h"
#include "version.h"

namespace mendrix {

namespace {

// Compares whole arguments, case included, at any position, so a switch is also found after a file
// name.
bool hasArgument(const std::vector<std::string>& args, const char* name) {
    for (const auto& a : args)
        if (a == name) return true;
    return false;
}

}  // namespace

int ProgramMain(const std::vector<std::string>& args, Backend& backend, std::ostream& out, std::ostream& err) {
    if (hasArgument(args, "--help")) {
        out << kUsageText;
        return 0;
    }
    if (hasArgument(args, "--version")) {
        out << MENDRIX_VERSION << "\n";
        return 0;
    }
    if (hasArgument(args, "--make-mask")) return MakeMaskMain(args, backend.picturePixels(), err);
    const std::string executableDir = ExecutableDirectory();
    if (hasArgument(args, "--check")) return CheckConfiguration(args, executableDir, backend.bitmaps(), backend.headless().drives, out);
    if (hasArgument(args, "--preview"))
        return PreviewConfiguration(args, executableDir, backend.bitmaps(), backend.previewPainter(), err);
    if (hasArgument(args, "--dump-config")) {
        DumpConfiguration(backend.headless(), args, executableDir, out);
        return 0;
    }
    std::string why;
    // The backend puts its reason in why, and status 2 sets this case apart from the 1 that
    // RunMenu returns.
    if (!backend.canShowMenu(why)) {
        err << "mendrix: " << why << "\n";
        return 2;
    }
    // Decoding the skins overlaps everything up to their loading stages.
    StartEarlySkinDecode(args, executableDir);
    Platform& platform = backend.menu();
    const auto eventLoop = [&backend] { return backend.runEventLoop(); };
    if (hasArgument(args, "--watch")) return WatchMenu(platform, backend.fileWatcher(), args, executableDir, eventLoop);
    return RunMenu(platform, args, executableDir, eventLoop);
}

int RunMenu(Platform& platform, const std::vector<std::string>& args, const std::string& executableDir,
            const std::function<int()>& eventLoop) {
    platform.app.setTitle("Wait Loading...");
    TMainForm form(platform, args, executableDir);
    form.FormCreate();
    // Termination was requested during loading: the loop would end at its
    // first turn, so the menu is never shown.
    if (form.TerminationRequested()) return 1;
    form.Window().show();
    // The loop's own result is dropped: a menu that was shown ends with status 0.
    eventLoop();
    return 0;
}

}  // namespace mendrix
