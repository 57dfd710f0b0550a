#include "app/program.h"

#include "app/Unit1.h"
#include "app/early_skin_decode.h"
#include "authoring/config_check.h"
#include "authoring/config_preview.h"
#include "authoring/dump_config.h"
#include "authoring/make_mask.h"
#include "platform/file_system.h"
#include "version.h"

namespace mendrix {

namespace {

const char* const kUsage =
    "Usage: mendrix [switches] [configuration.ini]\n"
    "       mendrix --dump-config [switches] [configuration.ini]\n"
    "       mendrix --make-mask PICTURE -o FILE.MSK [--key RRGGBB]\n"
    "       mendrix --check [switches] [configuration.ini]\n"
    "       mendrix --preview [switches] [configuration.ini] -o FILE.png\n"
    "\n"
    "Shows the autorun menu that the configuration file describes (by default\n"
    "mendrix.ini beside the program).\n"
    "\n"
    "  -M          start with the sounds muted\n"
    "  -X          no loading screen\n"
    "  -N          loading screen: the splash picture without the progress bar\n"
    "  -Sname      loading screen: the splash picture file (default splash.bmp)\n"
    "  -LRRGGBB    progress bar start colour\n"
    "  -RRRGGBB    progress bar end colour\n"
    "  -TRRGGBB    progress bar text colour\n"
    "  -P[ms]      keep the loading screen up until the menu is shown, and wait\n"
    "              ms milliseconds at the end of loading\n"
    "  --dump-config  print what the configuration loads to, as JSON, and exit\n"
    "  --make-mask PICTURE -o FILE.MSK [--key RRGGBB]\n"
    "              write a window-shape file from a picture: every pixel that\n"
    "              is not the key colour (or, with alpha, every opaque one)\n"
    "  --check     list what would go wrong with the disc, as file:line: lines;\n"
    "              silent and exit status 0 when nothing would\n"
    "  --preview   write the normal skin with the buttons, the text panel and the\n"
    "              window shape drawn over it to FILE.png\n"
    "  --help      this text\n"
    "  --version   the version\n";

bool hasArgument(const std::vector<std::string>& args, const char* name) {
    for (const auto& a : args)
        if (a == name) return true;
    return false;
}

}  // namespace

int ProgramMain(const std::vector<std::string>& args, Backend& backend, std::ostream& out, std::ostream& err) {
    if (hasArgument(args, "--help")) {
        out << kUsage;
        return 0;
    }
    if (hasArgument(args, "--version")) {
        out << MENDRIX_VERSION << "\n";
        return 0;
    }
    if (hasArgument(args, "--make-mask")) return MakeMaskMain(args, backend.picturePixels(), err);
    const std::string executableDir = ExecutableDirectory();
    if (hasArgument(args, "--check")) return CheckConfiguration(args, executableDir, backend.bitmaps(), out);
    if (hasArgument(args, "--preview"))
        return PreviewConfiguration(args, executableDir, backend.bitmaps(), backend.previewPainter(), err);
    if (hasArgument(args, "--dump-config")) {
        DumpConfiguration(backend.headless(), args, executableDir, out);
        return 0;
    }
    std::string why;
    if (!backend.canShowMenu(why)) {
        err << "mendrix: " << why << "\n";
        return 2;
    }
    // Decoding the skins overlaps everything up to their loading stages.
    StartEarlySkinDecode(args, executableDir);
    return RunMenu(backend.menu(), args, executableDir, [&backend] { return backend.runEventLoop(); });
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
    eventLoop();
    return 0;
}

}  // namespace mendrix
