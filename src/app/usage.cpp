/*
 * Holds a help text as one string constant, joined from adjacent literals.
 */
#include "app/usage.h"

namespace mendrix {

// A const at namespace scope has internal linkage by default; the extern declaration in usage.h,
// included above, is what lets other source files link to it. Adjacent literals are joined with
// nothing between them, so each text line carries its own \n, and one left out would run two lines
// together. The columns are made of plain spaces, with descriptions starting in the same column,
// so a longer switch name means realigning its line.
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

}  // namespace mendrix
