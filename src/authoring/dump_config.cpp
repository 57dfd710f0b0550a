// --dump-config: the loading sequence's results as JSON, for authors and tests.
#include "authoring/dump_config.h"

#include "app/Unit1.h"
#include "config/config_keys.h"
#include "platform/file_system.h"
#include "platform/json.h"

namespace mendrix {

namespace {

// Passes everything through but what a user would see or wait for.
class QuietApplication : public Application {
public:
    // Keeps a reference only, so the wrapped application must outlive this object.
    explicit QuietApplication(Application& inner) : inner_(inner) {}
    // The title is kept here and never reaches the real application, yet title() still gives back
    // what was set last.
    void setTitle(const std::string& t) override { title_ = t; }
    std::string title() const override { return title_; }
    void setIcon(const std::string& path) override { inner_.setIcon(path); }
    void minimize() override {}
    // Only recorded: the real application goes on running, while code that asks terminated()
    // afterwards sees the request.
    void terminate() override { terminated_ = true; }
    bool terminated() const override { return terminated_; }
    // Dialogs are dropped rather than forwarded; a real one would hold up the dump until somebody
    // closed it.
    void messageBox(const std::string&, const std::string&, MessageIcon) override {}
    void showError(const std::string&) override {}
    void processMessages() override {}
    // Returns at once, so waits asked for during loading cost no time.
    void sleep(int32_t) override {}
    void setMessageHook(std::function<void(AppMessage&, bool&)>) override {}
    void insertSystemMenuItem(int, const std::string&, uint32_t, bool) override {}
    void insertSystemMenuSeparator(int) override {}
    // The screen's size and the frame interval come from the real application, so whatever loading
    // derives from them matches this machine.
    int32_t screenWidth() const override { return inner_.screenWidth(); }
    int32_t screenHeight() const override { return inner_.screenHeight(); }
    double frameInterval() const override { return inner_.frameInterval(); }

private:
    Application& inner_;
    std::string title_;
    bool terminated_ = false;
};

// Takes the place of the platform's player, so sounds started while loading are not heard.
class SilentPlayer : public SoundPlayer {
public:
    void play(const std::string&) override {}
    void stop() override {}
};

using J = JsonValue;

// The index is passed in because the button's place in the table is lost once undefined entries
// are left out of the array.
J buttonJson(int index, const TActionButton& b) {
    return J::Object({{"Index", index},
                      {"Defined", b.Defined},
                      {"Left", b.Left},
                      {"Top", b.Top},
                      {"Width", b.Width},
                      {"Height", b.Height},
                      {"Name", b.Name},
                      {"Action", b.Action},
                      {"Params", b.Params},
                      {"ShellRunAction", b.ShellRunAction},
                      {"ShellRunParams", b.ShellRunParams},
                      {"ShellRunPath", b.ShellRunPath},
                      {"SoundOver", b.SoundOver},
                      {"SoundClick", b.SoundClick},
                      {"UnAssExt", b.UnAssExt},
                      {"OnNotFound", b.OnNotFound},
                      {"InfoText", TextOf(b.InfoText)}});
}

// The file names of [main], each as written and as the full path of the
// file it names (null when there is none).
J mainFilesJson(const TMainForm& f) {
    // One entry for each key that MainFileKeys() lists, including those the configuration leaves
    // empty, so the set of names in the JSON does not depend on the disc.
    J files = J::Object();
    for (const MainKey key : MainFileKeys()) {
        const std::string& written = f.MainSection.FileName(key);
        // Names are relative to the configuration's folder, not to the current directory: skin.bmp
        // with a ConfigDir of /disc is looked up as /disc/skin.bmp, and ResolvePath then settles
        // the letter case. An empty name stays empty; expanding it could yield the folder itself.
        const std::string path = written.empty() ? "" : ResolvePath(ExpandFullPath(written, f.Location.ConfigDir));
        // A name that leads to a folder gives null too, since only regular files count. Both arms
        // are wrapped in J because the conditional operator needs a common type.
        files.add(KeyOf(key).name, J::Object({{"Written", written}, {"Resolved", RegularFileExists(path) ? J(path) : J(nullptr)}}));
    }
    return files;
}

// Only reads the form, so it has to run after FormCreate() has filled the fields.
J dump(const TMainForm& f) {
    const TCommandLineOptions& o = f.CommandLineOptions;
    const TMenuSettings& s = f.MenuSettings;
    J buttons = J::Array();
    // Undefined entries are skipped, so the array can be shorter than ButtonCount: with 0 and 2
    // defined out of 3, it holds two objects whose Index values are 0 and 2. Readers must go by
    // Index, not by position.
    for (int i = 0; i < f.ButtonCount; ++i)
        if (f.ButtonTable[i].Defined) buttons.push_back(buttonJson(i, f.ButtonTable[i]));
    // Each point becomes a pair, so x 10 and y 20 give [10, 20]. All Count points are written,
    // including the last one, which the preview's outline leaves out.
    J points = J::Array();
    for (int i = 0; i < f.ShapePoints.Count; ++i)
        points.push_back(J::Array({f.ShapePoints.Points[i].x, f.ShapePoints.Points[i].y}));
    // The names here are what authors' scripts and tests read, so renaming one changes the output
    // format even though the code still compiles. Values are those the form holds after loading,
    // not the raw text of the configuration.
    return J::Object({
        {"CommandLineOptions", J::Object({{"ConfigArgument", o.ConfigArgument},
                                          {"NoSplash", o.NoSplash},
                                          {"NoProgressBar", o.NoProgressBar},
                                          {"SplashName", o.SplashName},
                                          {"BarFromHex", o.BarFromHex},
                                          {"BarToHex", o.BarToHex},
                                          {"BarTextHex", o.BarTextHex},
                                          {"SplashHold", o.SplashHold},
                                          {"SplashDelay", o.SplashDelay}})},
        {"ConfigPath", f.Location.ConfigPath},
        {"ConfigDir", f.Location.ConfigDir},
        {"DiscDrive", f.Location.DiscDrive},
        {"RunningFromCD", f.Location.RunningFromCD},
        {"SoundsEnabled", f.SoundsEnabled},
        {"MenuSettings", J::Object({{"Program", s.Program},
                                    {"Company", s.Company},
                                    {"SizeX", s.SizeX},
                                    {"SizeY", s.SizeY},
                                    {"HideBorder", s.HideBorder},
                                    {"DisableSelText", s.DisableSelText},
                                    {"SimpleEsc", s.SimpleEsc},
                                    {"SoundOver", s.SoundOver},
                                    {"SoundClick", s.SoundClick},
                                    {"HandCursor", s.HandCursor},
                                    {"DefUnAssExtProg", s.DefUnAssExtProg},
                                    {"DefUnAssExtParam", s.DefUnAssExtParam},
                                    {"DefNotFoundProg", s.DefNotFoundProg},
                                    {"ScrollStart", s.ScrollStart},
                                    {"ScrollStartSpeed", s.ScrollStartSpeed},
                                    {"ScrollEnd", s.ScrollEnd},
                                    {"ScrollEndSpeed", s.ScrollEndSpeed}})},
        {"MainFiles", mainFilesJson(f)},
        {"ButtonCount", f.ButtonCount},
        {"ButtonTable", buttons},
        {"TextInfo", J::Object({{"Left", f.TextInfo.Left},
                                {"Top", f.TextInfo.Top},
                                {"Height", f.TextInfo.Height},
                                {"Width", f.TextInfo.Width},
                                {"BackGroundColor", f.TextInfo.BackGroundColor},
                                {"FontColor", f.TextInfo.FontColor},
                                {"DefaultFile", f.TextInfo.DefaultFile},
                                {"Visible", f.TextInfo.Visible()}})},
        {"CustomShape", f.CustomShape},
        {"ShapePointCount", f.ShapePoints.Count},
        {"ShapePoints", points},
        {"MaskFile", f.MaskFile},
        {"LoadError", f.LoadError ? J(*f.LoadError) : J(nullptr)}});
}

}  // namespace

// Runs the menu's own loading code instead of a second reader, so the JSON shows the values the
// menu itself would work with.
void DumpConfiguration(Platform& platform, const std::vector<std::string>& args,
                       const std::string& executableDir, std::ostream& out) {
    // This and the player are declared before the form, so they are destroyed after it and stay
    // valid for as long as the form may use them.
    QuietApplication app(platform.app);
    SilentPlayer sound;
    // The values go in by position and must follow the order of Platform's members. Only the
    // application and the player are replaced; the other services are the real ones.
    Platform quiet{app, platform.ui, platform.bitmaps, platform.desktop, platform.drives, sound,
                   platform.soundSetting};
    TMainForm form(quiet, args, executableDir);
    // Does the loading; the constructor alone is not enough for the dump. Errors it would show on
    // screen are swallowed by QuietApplication, which leaves the LoadError entry to report a
    // failed load.
    form.FormCreate();
    // Texts from a disc may hold bytes that are no UTF-8; those are replaced.
    out << JsonText(dump(form)) << "\n";
}

}  // namespace mendrix
