// --dump-config: the loading sequence's results as JSON, for authors and tests.
#include "authoring/dump_config.h"

#include <nlohmann/json.hpp>

#include "app/Unit1.h"
#include "config/ini_reader.h"
#include "platform/file_system.h"

namespace mendrix {

namespace {

// Passes everything through but what a user would see or wait for.
class QuietApplication : public Application {
public:
    explicit QuietApplication(Application& inner) : inner_(inner) {}
    void setTitle(const std::string& t) override { title_ = t; }
    std::string title() const override { return title_; }
    void setIcon(const std::string& path) override { inner_.setIcon(path); }
    void minimize() override {}
    void terminate() override { terminated_ = true; }
    bool terminated() const override { return terminated_; }
    void messageBox(const std::string&, const std::string&, MessageIcon) override {}
    void showError(const std::string&) override {}
    void processMessages() override {}
    void sleep(int32_t) override {}
    void setMessageHook(std::function<void(AppMessage&, bool&)>) override {}
    void insertSystemMenuItem(int, const std::string&, uint32_t, bool) override {}
    void insertSystemMenuSeparator(int) override {}
    int32_t screenWidth() const override { return inner_.screenWidth(); }
    int32_t screenHeight() const override { return inner_.screenHeight(); }
    double frameInterval() const override { return inner_.frameInterval(); }

private:
    Application& inner_;
    std::string title_;
    bool terminated_ = false;
};

class SilentPlayer : public SoundPlayer {
public:
    void play(const std::string&) override {}
    void stop() override {}
};

using Json = nlohmann::ordered_json;

Json buttonJson(int index, const TActionButton& b) {
    return Json{{"Index", index},
                {"Defined", b.Defined},
                {"Left", b.Left},
                {"Top", b.Top},
                {"Width", b.Width},
                {"Height", b.Height},
                {"Name", Json(b.Name)},
                {"Action", Json(b.Action)},
                {"Params", Json(b.Params)},
                {"ShellRunAction", Json(b.ShellRunAction)},
                {"ShellRunParams", Json(b.ShellRunParams)},
                {"ShellRunPath", Json(b.ShellRunPath)},
                {"SoundOver", Json(b.SoundOver)},
                {"SoundClick", Json(b.SoundClick)},
                {"UnAssExt", Json(b.UnAssExt)},
                {"OnNotFound", Json(b.OnNotFound)},
                {"InfoText", Json(TextOf(b.InfoText))}};
}

// The file names of [main], each as written and as the full path of the
// file it names (null when there is none).
Json mainFilesJson(const TMainForm& f) {
    const TIniFile ini = TIniFile::FromFile(f.Location.ConfigPath);
    Json files = Json::object();
    for (const char* key : {"background", "backover", "backclick", "IconFile", "SoundOver", "SoundClick", "OnLoadSound"}) {
        const std::string written = ini.ReadString("main", key, "");
        const std::string path = written.empty() ? "" : ResolvePath(ExpandFullPath(written, f.Location.ConfigDir));
        files[key] = {{"Written", Json(written)}, {"Resolved", RegularFileExists(path) ? Json(path) : Json(nullptr)}};
    }
    return files;
}

Json dump(const TMainForm& f) {
    const TCommandLineOptions& o = f.CommandLineOptions;
    const TMenuSettings& s = f.MenuSettings;
    Json buttons = Json::array();
    for (int i = 0; i < f.ButtonCount; ++i)
        if (f.ButtonTable[i].Defined) buttons.push_back(buttonJson(i, f.ButtonTable[i]));
    Json points = Json::array();
    for (int i = 0; i < f.ShapePoints.Count; ++i)
        points.push_back(Json::array({f.ShapePoints.Points[i].x, f.ShapePoints.Points[i].y}));
    return Json{
        {"CommandLineOptions",
         {{"ConfigArgument", Json(o.ConfigArgument)},
          {"NoSplash", o.NoSplash},
          {"NoProgressBar", o.NoProgressBar},
          {"SplashName", Json(o.SplashName)},
          {"BarFromHex", Json(o.BarFromHex)},
          {"BarToHex", Json(o.BarToHex)},
          {"BarTextHex", Json(o.BarTextHex)},
          {"SplashHold", o.SplashHold},
          {"SplashDelay", o.SplashDelay}}},
        {"ConfigPath", Json(f.Location.ConfigPath)},
        {"ConfigDir", Json(f.Location.ConfigDir)},
        {"DiscDrive", Json(f.Location.DiscDrive)},
        {"RunningFromCD", f.Location.RunningFromCD},
        {"SoundsEnabled", f.SoundsEnabled},
        {"MenuSettings",
         {{"Program", Json(s.Program)},
          {"Company", Json(s.Company)},
          {"SizeX", s.SizeX},
          {"SizeY", s.SizeY},
          {"HideBorder", s.HideBorder},
          {"DisableSelText", s.DisableSelText},
          {"SimpleEsc", s.SimpleEsc},
          {"SoundOver", Json(s.SoundOver)},
          {"SoundClick", Json(s.SoundClick)},
          {"HandCursor", s.HandCursor},
          {"DefUnAssExtProg", Json(s.DefUnAssExtProg)},
          {"DefUnAssExtParam", Json(s.DefUnAssExtParam)},
          {"DefNotFoundProg", Json(s.DefNotFoundProg)},
          {"ScrollStart", s.ScrollStart},
          {"ScrollStartSpeed", s.ScrollStartSpeed},
          {"ScrollEnd", s.ScrollEnd},
          {"ScrollEndSpeed", s.ScrollEndSpeed}}},
        {"MainFiles", mainFilesJson(f)},
        {"ButtonCount", f.ButtonCount},
        {"ButtonTable", buttons},
        {"TextInfo",
         {{"Left", f.TextInfo.Left},
          {"Top", f.TextInfo.Top},
          {"Height", f.TextInfo.Height},
          {"Width", f.TextInfo.Width},
          {"BackGroundColor", f.TextInfo.BackGroundColor},
          {"FontColor", f.TextInfo.FontColor},
          {"DefaultFile", Json(f.TextInfo.DefaultFile)},
          {"Visible", f.TextInfo.Visible()}}},
        {"CustomShape", f.CustomShape},
        {"ShapePointCount", f.ShapePoints.Count},
        {"ShapePoints", points},
        {"MaskFile", Json(f.MaskFile)},
        {"LoadError", f.LoadError ? Json(*f.LoadError) : Json(nullptr)}};
}

}  // namespace

void DumpConfiguration(Platform& platform, const std::vector<std::string>& args,
                       const std::string& executableDir, std::ostream& out) {
    QuietApplication app(platform.app);
    SilentPlayer sound;
    Platform quiet{app, platform.ui, platform.bitmaps, platform.desktop, platform.drives, sound,
                   platform.soundSetting};
    TMainForm form(quiet, args, executableDir);
    form.FormCreate();
    // Texts from a disc may hold bytes that are no UTF-8; those are replaced.
    out << dump(form).dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
}

}  // namespace mendrix
