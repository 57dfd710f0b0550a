#include "app/usage_text.h"

namespace mendrix {

// The layout follows help2man's reading: "Usage:" and "or:" lines make the
// synopsis, a line ending in ":" starts a section, indented options become
// entries.
const char* const kUsageText =
    "Usage: mendrix [switches] [configuration-file]\n"
    "  or:  mendrix --dump-config [switches] [configuration-file]\n"
    "  or:  mendrix --check [switches] [configuration-file]\n"
    "  or:  mendrix --preview [switches] [configuration-file] -o FILE.png\n"
    "  or:  mendrix --make-mask PICTURE -o FILE.MSK [--key RRGGBB]\n"
    "Shows the autorun menu that the configuration file describes: by default\n"
    "mendrix.ini beside the program, or the file named on the command line (a\n"
    "folder stands for the mendrix.ini in it). The menu only reads: it writes\n"
    "nothing to the disc, to the user's files or to any settings.\n"
    "\n"
    "Switches (the letter in either case, the value right after it):\n"
    "  -M          start with the sounds muted; X in the menu turns them on\n"
    "  -X          show no loading screen\n"
    "  -N          show the splash picture without the progress bar\n"
    "  -Sname      use name as the splash picture instead of splash.bmp,\n"
    "              looked up in the configuration file's folder\n"
    "  -LRRGGBB    start colour of the progress bar, as in HTML (-LFF0000 is red)\n"
    "  -RRRGGBB    end colour of the progress bar\n"
    "  -TRRGGBB    colour of the progress bar's text\n"
    "  -P[ms]      keep the loading screen up until the menu has appeared; with\n"
    "              ms, also wait ms milliseconds at the end of loading\n"
    "\n"
    "Tools for disc authors:\n"
    "  --dump-config\n"
    "              print what the configuration loads to, as one JSON object,\n"
    "              without showing a window or playing a sound\n"
    "  --check     list what would go wrong with the disc, one file:line: line\n"
    "              each; silent with exit status 0 for a clean disc\n"
    "  --preview   write a picture of the window with the buttons, the text\n"
    "              panel and the window shape drawn over the normal skin to\n"
    "              the PNG file named after -o\n"
    "  --make-mask PICTURE -o FILE.MSK [--key RRGGBB]\n"
    "              write a window-shape file from a picture: pixels of the key\n"
    "              colour (default: the top-left pixel's) and transparent\n"
    "              pixels are cut away\n"
    "  --help      print this text\n"
    "  --version   print the version\n"
    "\n"
    "Examples:\n"
    "  mendrix /media/cdrom/menu/start.ini  # another configuration file\n"
    "  mendrix -M -X menu\\start.ini         # muted, no loading screen, a relative name\n"
    "  mendrix -Slogo.jpg -N -P2000         # splash logo.jpg without bar, held two seconds\n"
    "  mendrix --check disc                 # what would go wrong with the disc in disc/\n";

}  // namespace mendrix
