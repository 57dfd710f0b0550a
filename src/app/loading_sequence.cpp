// The loading sequence: the stages that turn the configuration into the menu.
#include <exception>

#include "app/Unit1.h"
#include "app/early_skin_decode.h"
#include "app/form_definitions.h"
#include "app/splash.h"
#include "app/stage_trace.h"
#include "config/button_reader.h"
#include "config/config_keys.h"
#include "config/custom_points.h"
#include "config/ini_reader.h"
#include "config/main_reader.h"
#include "config/text_info_reader.h"
#include "menu/info_text.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "skin/window_shape.h"
#include "system/about.h"

namespace mendrix {

// The handlers capture this form, so they are attached in the body, once every member has been
// constructed.
TMainForm::TMainForm(Platform& platform, std::vector<std::string> args, std::string executableDir)
    : platform_(platform),
      args_(std::move(args)),
      executableDir_(std::move(executableDir)),
      window_(platform.ui.createMenuWindow(form::kMainForm)) {
    window_->setEvents(this);
    window_->textPanel().setOnEnter([this] { TextEnter(); });
}

// window_ is destroyed after this body, together with the other members, so it is detached first
// and cannot call into a form that is going away.
TMainForm::~TMainForm() { window_->setEvents(nullptr); }

void TMainForm::ReportProgress(const std::string& text, int percent) {
    TraceStage(text.c_str());
    loadMenu_->ReportProgress(text, percent);
}

// A stage that throws ends the loading there, but what the earlier stages set stays in place and
// this function still returns normally. The descriptions are started either way; after a failure
// before the buttons stage ButtonCount is still 0.
void TMainForm::FormCreate() {
    loadMenu_ = std::make_unique<TLoadMenu>(platform_.app, platform_.ui, platform_.bitmaps);
    CommandLineOptions = TCommandLineOptions{};
    ClosingForRemoval = false;
    try {
        RunLoadingStages();
    } catch (const std::exception& e) {
        LoadError = ErrorBoxText(e.what());
        platform_.app.showError(e.what());
    }
    // Off the path to the first frame; a hover that comes first reads its own.
    descriptions_.Start(ButtonTable, ButtonCount, [] { TraceStage("(every description read)"); });
}

// The order matters. The configuration path is made full before its drive is entered, because
// entering changes the current directory. The file names from [main] are checked after that, so
// relative ones resolve against the configuration's folder. A missing skin does not throw, so the
// stages after it still run.
void TMainForm::RunLoadingStages() {
    ReportProgress("Opening INI file...", 5);
    // The system's setting is only the starting value: -M can turn sounds off, but no switch turns
    // them on.
    SoundsEnabled = platform_.soundSetting.systemSoundsOn();
    ParseCommandLine(args_, CommandLineOptions, SoundsEnabled);
    LocateConfiguration(CommandLineOptions, executableDir_, Location);
    // The skins decode on worker threads while the stages before theirs run.
    SkinPrefetch skins = TakeEarlySkinDecode();
    if (!skins.Started()) skins.StartFromConfiguration(Location.ConfigPath);
    if (!CommandLineOptions.NoSplash) loadMenu_->ShowLoadingScreen(CommandLineOptions, Location.ConfigDir);
    EnterConfigurationDrive(Location, platform_.drives, CommandLineOptions.DiscRoot);
    platform_.drives.watchRemoval(Location.DiscDrive, [this] { WMDeviceChange(); });

    const TIniFile ini = skins.Configuration(Location.ConfigPath);
    MainSection = ReadMain(ini);
    ApplyMainSection(MainSection);

    ReportProgress("Creating bitmaps...", 15);
    HoverImage.reset();
    PressedImage.reset();
    NormalImage.reset();
    // The keys and MainSection.Skins share one index: 0 is the normal picture, 1 the hover picture
    // and 2 the pressed one.
    const auto skinKeys = SkinKeys();
    ReportProgress("Loading background...", 20);
    LoadSkin(skins, skinKeys[0], MainSection.Skins[0], NormalImage);
    ReportProgress("Loading OVER background...", 30);
    LoadSkin(skins, skinKeys[1], MainSection.Skins[1], HoverImage);
    ReportProgress("Loading CLICKED background...", 45);
    LoadSkin(skins, skinKeys[2], MainSection.Skins[2], PressedImage);

    ReportProgress("Loading Buttons...", 65);
    TButtons buttons = ReadButtons(ini, Location.DiscDrive);
    ButtonTable = std::move(buttons.Table);
    ButtonCount = buttons.Count;

    ReportProgress("Loading text info...", 80);
    SetUpTextPanel(ReadTextInfo(ini));

    ReportProgress("Loading mask file...", 90);
    MaskFile = MaskFileFor(Location.ConfigPath);
    if (RegularFileExists(MaskFile)) LoadMaskRegion(MaskFile, *window_);

    CustomShape = MainSection.CustomShape;
    if (CustomShape) {
        ReportProgress("Loading Custom Shape...", 90);
        ShapePoints = ReadCustomPoints(ini);
        ApplyPolygonShape(ShapePoints, *window_);
    }

    ReportProgress("Done...", 95);
    FinishLoading();
}

// The settings take effect as loading reaches them: the window is sized
// before the icon is set, and an icon that fails ends loading with the keys
// after IconFile still at their defaults.
void TMainForm::ApplyMainSection(const TMainSection& main) {
    MenuSettings = main.SettingsThrough(MainKey::DisableSelText);
    window_->setClientSize(MenuSettings.SizeX, MenuSettings.SizeY);
    const Application& app = platform_.app;
    // Uses the outer size, so it has to follow setClientSize. On a screen 1920 wide, an outer
    // width of 573 gives 960 - 286 = 674.
    window_->move(Point{app.screenWidth() / 2 - window_->outerWidth() / 2,
                        app.screenHeight() / 2 - window_->outerHeight() / 2});

    MenuSettings = main.SettingsThrough(MainKey::IconFile);
    if (RegularFileExists(main.IconFile)) {
        // Lives until the end of the block, so it covers both the path lookup and the loading of
        // the icon.
        const auto turn = HoldDiscStream();
        platform_.app.setIcon(ResolvePath(main.IconFile));
    }

    auto existingOrEmpty = [](const std::string& name) { return RegularFileExists(name) ? name : std::string(); };
    MenuSettings = main.Settings;
    // The assignment above replaced the whole struct, so the checked sound names go in after it. A
    // name without a regular file becomes empty.
    MenuSettings.SoundOver = existingOrEmpty(main.SoundOver);
    MenuSettings.SoundClick = existingOrEmpty(main.SoundClick);

    if (SoundsEnabled && RegularFileExists(main.OnLoadSound)) platform_.sound.play(main.OnLoadSound);
}

// When the file is missing, target keeps the empty value the caller gave it, and the program is
// asked to end.
void TMainForm::LoadSkin(SkinPrefetch& skins, const SkinKey& key, const std::string& name, BitmapPtr& target) {
    if (!RegularFileExists(name)) {
        FailMissingFile(key.missingCaption, name);
        return;
    }
    target = skins.Load(name, platform_.bitmaps);
}

void TMainForm::FailMissingFile(const std::string& caption, const std::string& fileName) {
    const std::string message = "Can't open file: " + fileName + "\r" + "from INI file: " +
                                Location.ConfigPath + "\r" + "Full Path: " + ExpandFullPath(fileName);
    // One report is enough: a second missing picture in the same run stays quiet.
    if (!terminationRequested_) platform_.app.messageBox(message, caption, MessageIcon::Error);
    loadMenu_->HideLoadingScreen();
    platform_.app.setTitle("Terminating...");
    platform_.app.minimize();
    platform_.app.terminate();
    // Set last, because the message box above is shown only while this is false. The other steps
    // are repeated for a second missing picture.
    terminationRequested_ = true;
}

// The panel takes the settings in the order they are read, up to a colour
// that fails, whose error then ends loading.
void TMainForm::SetUpTextPanel(const TTextInfoRead& read) {
    TextInfo = read.Settings;
    RichTextBox& panel = window_->textPanel();
    panel.setLeft(TextInfo.Left);
    panel.setTop(TextInfo.Top);
    panel.setHeight(TextInfo.Height);
    panel.setWidth(TextInfo.Width);
    // The error is raised between the setters, so the position and size stay applied when the
    // background colour is the one that failed.
    read.RaiseAt(TextInfoKey::BackGroundColor);
    panel.setBackground(TextInfo.BackGroundColor);
    read.RaiseAt(TextInfoKey::FontColor);
    panel.setTextColour(TextInfo.FontColor);
    if (!TextInfo.Visible()) return;
    panel.setVisible(true);
    if (RegularFileExists(TextInfo.DefaultFile)) LoadTextFile(panel, TextInfo.DefaultFile);
}

void TMainForm::FinishLoading() {
    // The hot rectangle starts as the whole client area, so restoreRect below covers the complete
    // picture; setNormalPicture has to come before it.
    Pointer.HotRect = Rect{0, 0, MenuSettings.SizeX, MenuSettings.SizeY};
    window_->setNormalPicture(NormalImage);
    window_->restoreRect(Pointer.HotRect);

    platform_.app.setTitle(SoundsEnabled ? MenuSettings.Program : "MUTE: " + MenuSettings.Program);
    BaseCaption = MenuSettings.Company + " " + MenuSettings.Program;
    window_->setCaption(BaseCaption);
    AddAboutEntry(platform_.app, [this](AppMessage& msg, bool& handled) { MyAppMessage(msg, handled); });

    // With -P the loading screen is not released here. -P500 also sleeps for 500, while a plain -P
    // leaves SplashDelay at 0 and skips the sleep.
    if (CommandLineOptions.SplashHold) {
        ReportProgress("-= Qel =-", 100);
        if (CommandLineOptions.SplashDelay > 0) platform_.app.sleep(CommandLineOptions.SplashDelay);
    } else {
        loadMenu_->ReleaseLoadingScreen();
    }
    Busy = MenuSettings.ScrollStart > 0;
}

}  // namespace mendrix
