/*
 * Checks the list of files to watch for a configuration: its order, its freedom from duplicates,
 * and the spelling of names as they are on disc.
 */
#include "authoring/watched_files.h"

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace mendrix::test {
namespace {


TEST(WatchedFiles, TheConfigurationAndEveryFileItShowsOrPlaysEachOnceInItsCaseOnDisc) {
    ScratchFolder disc;
    disc.write("Skins/Back.BMP", "");
    const std::string ini = disc.write("mendrix.ini",
                                       "[main]\nbackground=skins\\back.bmp\nbackover=over.bmp\nbackclick=skins\\BACK.bmp\n"
                                       "SoundOver=hover.wav\n"
                                       "[Button#0]\nAction=RUN\nLoadInfo=info\\one.rtf\nSoundOver=hover.wav\n"
                                       "[Button#1]\nLoadInfo=never.rtf\n"
                                       "[TextInfo]\nDefaultFile=welcome.txt\n");
    TConfigLocation loc;
    loc.ConfigPath = ini;
    loc.ConfigDir = disc.path() + "/";
    TCommandLineOptions options;
    const std::string d = disc.path() + "/";
    // The background is named twice in different case and hover.wav twice, yet each appears once,
    // at its first place. Button#1 has no Action, so never.rtf is left out. Files that do not
    // exist, such as over.bmp, are listed all the same.
    EXPECT_EQ(WatchedFiles(TIniFile::FromFile(ini), loc, options),
              (std::vector<std::string>{ini, d + "mendrix.MSK", d + "splash.bmp", d + "Skins/Back.BMP", d + "over.bmp",
                                        d + "hover.wav", d + "info/one.rtf", d + "welcome.txt"}));
    options.NoSplash = true;
    EXPECT_EQ(WatchedFiles(TIniFile::FromFile(ini), loc, options).size(), 7u) << "no loading screen, no splash picture";
}

}  // namespace
}  // namespace mendrix::test
