// The loading sequence: the stages that turn the configuration into the menu.
#include <exception>

#include "app/Unit1.h"
#include "app/early_skin_decode.h"
#include "app/form_definitions.h"
#include "app/splash.h"
#include "app/stage_trace.h"
#include "config/button_reader.h"
#include "config/colour_names.h"
#include "config/config_keys.h"
#include "config/custom_points.h"
#include "config/ini_reader.h"
#include "menu/info_text.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "skin/window_shape.h"
#include "system/about.h"

namespace mendrix {

TMainForm::TMainForm(Platform& platform, std::vector<std::string> args, std::string executableDir)
    : platform_(platform),
      args_(std::move(args)),
      executableDir_(std::move(executableDir)),
      window_(platform.ui.createMenuWindow(form::kMainForm)) {
    window_->setEvents(this);
    window_->textPanel().setOnEnter([this] { TextEnter(); });
}

TMainForm::~TMainForm() { window_->setEvents(nullptr); }

void TMainForm::ReportProgress(const std::string& text, int percent) {
    TraceStage(text.c_str());
    loadMenu_->ReportProgress(text, percent);
}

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

void TMainForm::RunLoadingStages() {
    ReportProgress("Opening INI file...", 5);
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
    ReadMainSection(ini);

    ReportProgress("Creating bitmaps...", 15);
    HoverImage.reset();
    PressedImage.reset();
    NormalImage.reset();
    const auto skinKeys = SkinKeys();
    ReportProgress("Loading background...", 20);
    LoadSkin(ini, skins, skinKeys[0], NormalImage);
    ReportProgress("Loading OVER background...", 30);
    LoadSkin(ini, skins, skinKeys[1], HoverImage);
    ReportProgress("Loading CLICKED background...", 45);
    LoadSkin(ini, skins, skinKeys[2], PressedImage);

    ReportProgress("Loading Buttons...", 65);
    ReadButtons(ini, Location.DiscDrive, ButtonTable, ButtonCount);

    ReportProgress("Loading text info...", 80);
    SetUpTextPanel(ini);

    ReportProgress("Loading mask file...", 90);
    MaskFile = MaskFileFor(Location.ConfigPath);
    if (RegularFileExists(MaskFile)) LoadMaskRegion(MaskFile, *window_);

    CustomShape = ini.ReadBool("MAIN", "CustomShape", false);
    if (CustomShape) {
        ReportProgress("Loading Custom Shape...", 90);
        ReadCustomPoints(ini, ShapePoints);
        ApplyPolygonShape(ShapePoints, *window_);
    }

    ReportProgress("Done...", 95);
    FinishLoading();
}

void TMainForm::ReadMainSection(const TIniFile& ini) {
    TMenuSettings& s = MenuSettings;
    s.Program = ini.ReadString("main", "Program", s.Program);
    s.Company = ini.ReadString("main", "Company", s.Company);
    s.SizeX = ini.ReadInteger("main", "SizeX", s.SizeX);
    s.SizeY = ini.ReadInteger("main", "SizeY", s.SizeY);
    s.HideBorder = ini.ReadBool("main", "HideBorder", s.HideBorder);
    s.DisableSelText = ini.ReadBool("main", "DisableSelText", s.DisableSelText);

    window_->setClientSize(s.SizeX, s.SizeY);
    const Application& app = platform_.app;
    window_->move(Point{app.screenWidth() / 2 - window_->outerWidth() / 2,
                        app.screenHeight() / 2 - window_->outerHeight() / 2});

    s.SimpleEsc = ini.ReadBool("main", "SimpleEsc", s.SimpleEsc);
    const std::string icon = ini.ReadString("main", "IconFile", "");
    if (RegularFileExists(icon)) {
        const auto turn = HoldDiscStream();
        platform_.app.setIcon(ResolvePath(icon));
    }

    auto existingOrEmpty = [](std::string name) { return RegularFileExists(name) ? name : std::string(); };
    s.SoundOver = existingOrEmpty(ini.ReadString("main", "SoundOver", ""));
    s.SoundClick = existingOrEmpty(ini.ReadString("main", "SoundClick", ""));
    s.HandCursor = ini.ReadBool("main", "HandCursor", s.HandCursor);
    s.DefUnAssExtProg = ini.ReadString("main", "DefUnAssExtProg", "");
    s.DefUnAssExtParam = ini.ReadString("main", "DefUnAssExtParam", "");
    s.DefNotFoundProg = ini.ReadString("main", "DefNotFoundProg", "");
    s.ScrollStart = ini.ReadInteger("main", "ScrollStart", s.ScrollStart);
    s.ScrollStartSpeed = ini.ReadInteger("main", "ScrollStartSpeed", s.ScrollStartSpeed);
    s.ScrollEnd = ini.ReadInteger("main", "ScrollEnd", s.ScrollEnd);
    s.ScrollEndSpeed = ini.ReadInteger("main", "ScrollEndSpeed", s.ScrollEndSpeed);

    const std::string startSound = ini.ReadString("main", "OnLoadSound", "");
    if (SoundsEnabled && RegularFileExists(startSound)) platform_.sound.play(startSound);
}

void TMainForm::LoadSkin(const TIniFile& ini, SkinPrefetch& skins, const SkinKey& key, BitmapPtr& target) {
    const std::string name = ini.ReadString("main", key.name, "");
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
    terminationRequested_ = true;
}

void TMainForm::SetUpTextPanel(const TIniFile& ini) {
    RichTextBox& panel = window_->textPanel();
    TextInfo.Left = ini.ReadInteger("TextInfo", "Left", -1);
    panel.setLeft(TextInfo.Left);
    TextInfo.Top = ini.ReadInteger("TextInfo", "top", -1);
    panel.setTop(TextInfo.Top);
    TextInfo.Height = ini.ReadInteger("TextInfo", "Height", -1);
    panel.setHeight(TextInfo.Height);
    TextInfo.Width = ini.ReadInteger("TextInfo", "Width", -1);
    panel.setWidth(TextInfo.Width);
    TextInfo.BackGroundColor = ParseColorText(ini.ReadString("TextInfo", "BackGroundColor", "clWindow"));
    panel.setBackground(TextInfo.BackGroundColor);
    TextInfo.FontColor = ParseColorText(ini.ReadString("TextInfo", "FontColor", "clWindowText"));
    panel.setTextColour(TextInfo.FontColor);
    if (panel.left() >= 0 && panel.top() >= 0) panel.setVisible(true);
    if (!panel.visible()) return;
    TextInfo.DefaultFile = ini.ReadString("TextInfo", "DefaultFile", "");
    if (RegularFileExists(TextInfo.DefaultFile)) LoadTextFile(panel, TextInfo.DefaultFile);
}

void TMainForm::FinishLoading() {
    Pointer.HotRect = Rect{0, 0, MenuSettings.SizeX, MenuSettings.SizeY};
    window_->setNormalPicture(NormalImage);
    window_->restoreRect(Pointer.HotRect);

    platform_.app.setTitle(SoundsEnabled ? MenuSettings.Program : "MUTE: " + MenuSettings.Program);
    BaseCaption = MenuSettings.Company + " " + MenuSettings.Program;
    window_->setCaption(BaseCaption);
    AddAboutEntry(platform_.app, [this](AppMessage& msg, bool& handled) { MyAppMessage(msg, handled); });

    if (CommandLineOptions.SplashHold) {
        ReportProgress("-= Qel =-", 100);
        if (CommandLineOptions.SplashDelay > 0) platform_.app.sleep(CommandLineOptions.SplashDelay);
    } else {
        loadMenu_->ReleaseLoadingScreen();
    }
    Busy = MenuSettings.ScrollStart > 0;
}

}  // namespace mendrix
