// TLoadMenu: the loading screen, a splash picture above a progress bar that
// shows each loading stage.
#pragma once

#include <memory>
#include <string>

#include "app/command_line.h"
#include "controls/Progress.h"
#include "platform/platform.h"

namespace mendrix {

class TLoadMenu {
public:
    // Creates the screen hidden, at its designed size of 240 x 20.
    TLoadMenu(Application& app, Ui& ui, BitmapLoader& bitmaps);
    ~TLoadMenu();
    TLoadMenu(const TLoadMenu&) = delete;
    TLoadMenu& operator=(const TLoadMenu&) = delete;

    // Sizes the screen to the splash picture in configDir (the bar alone
    // when there is none), takes the bar's colours from the command line,
    // centres the screen and shows it, painted at once.
    void ShowLoadingScreen(const TCommandLineOptions& options, const std::string& configDir);
    // Sets the bar's Progress, then its Text; each paints at once.
    void ReportProgress(const std::string& text, int percent);
    // Hides the screen but keeps it.
    void HideLoadingScreen();
    // Hides and destroys the screen; later calls do nothing.
    void ReleaseLoadingScreen();
    bool Released() const { return !window_; }
    // The bar; only until the screen is released.
    TProgress& Progress1() { return *progress_; }

private:
    BitmapPtr LoadSplashPicture(const std::string& path);

    Application& app_;
    BitmapLoader& bitmaps_;
    std::unique_ptr<LoadingWindow> window_;
    std::unique_ptr<TProgress> progress_;
};

}  // namespace mendrix
