/*
 * Each pass of the loop builds a new form from the configuration, shows it and runs the event loop
 * until the window closes. The watcher's callback records that a reload is wanted and where the
 * window stood, then closes it.
 */
#include "authoring/watch_menu.h"

#include <optional>

#include "app/Unit1.h"
#include "authoring/watched_files.h"

namespace mendrix {

int WatchMenu(Platform& platform, FileWatcher& watcher, const std::vector<std::string>& args,
              const std::string& executableDir, const std::function<int()>& eventLoop) {
    std::vector<std::string> reloadArgs = args;
    reloadArgs.push_back("-X");
    std::optional<Point> place;
    while (true) {
        platform.app.setTitle("Wait Loading...");
        TMainForm form(platform, place ? reloadArgs : args, executableDir);
        form.FormCreate();
        if (form.TerminationRequested()) return 1;
        if (place) {
            form.Window().move(*place);
            // Where it was: no slide onto the screen again.
            form.Busy = false;
        }
        bool reload = false;
        const TIniFile ini = TIniFile::FromFile(form.Location.ConfigPath);
        watcher.watch(WatchedFiles(ini, form.Location, form.CommandLineOptions), [&] {
            reload = true;
            place = form.Window().position();
            // Closed at once, as for a removed disc: no slide-out.
            form.ClosingForRemoval = true;
            form.Window().close();
        });
        form.Window().show();
        eventLoop();
        // The callback refers to the form and flag of this pass, so it is replaced before they go
        // out of scope.
        watcher.watch({}, {});
        if (!reload) return 0;
    }
}

}  // namespace mendrix
