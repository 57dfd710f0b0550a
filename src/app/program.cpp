#include "app/program.h"

#include "app/Unit1.h"

namespace mendrix {

int RunMenu(Platform& platform, const std::vector<std::string>& args, const std::string& executableDir,
            const std::function<int()>& eventLoop) {
    platform.app.setTitle("Wait Loading...");
    TMainForm form(platform, args, executableDir);
    form.FormCreate();
    // Termination was requested during loading: the loop would end at its
    // first turn, so the menu is never shown.
    if (form.TerminationRequested()) return 1;
    form.Window().show();
    eventLoop();
    return 0;
}

}  // namespace mendrix
