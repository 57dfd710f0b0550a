// The menu window: the loading sequence, its handlers and the run's state.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/config_location.h"
#include "config/action_button.h"
#include "config/description_reader.h"
#include "config/main_reader.h"
#include "config/menu_settings.h"
#include "config/shape_points.h"
#include "config/text_info.h"
#include "menu/pointer_tracker.h"
#include "menu/pointer_view.h"
#include "platform/platform.h"

namespace mendrix {

class TLoadMenu;
class SkinPrefetch;
struct SkinKey;
struct TTextInfoRead;

class TMainForm : public WindowEvents, private PointerView {
public:
    // `args` are the program's arguments from the first on; `executableDir`
    // is where the default mendrix.ini is looked for.
    TMainForm(Platform& platform, std::vector<std::string> args, std::string executableDir);
    ~TMainForm() override;

    // The loading sequence; it runs once, before the window is shown.
    void FormCreate();
    void FormActivate();
    void FormClose();
    void FormKeyDown(int key, ShiftState shift);
    void ImageMouseDown(MouseButton button, ShiftState shift, int32_t x, int32_t y);
    void ImageMouseMove(ShiftState shift, int32_t x, int32_t y);
    void ImageMouseUp(MouseButton button, ShiftState shift, int32_t x, int32_t y);
    void TextEnter();
    void MyAppMessage(AppMessage& msg, bool& handled);
    void WMDeviceChange();
    void ShellOpen(const std::string& target);

    // WindowEvents: what the platform pushes in.
    void onActivate() override { FormActivate(); }
    void onClose() override { FormClose(); }
    void onKeyDown(int key, ShiftState shift) override { FormKeyDown(key, shift); }
    void onMouseDown(MouseButton b, ShiftState s, Point p) override { ImageMouseDown(b, s, p.x, p.y); }
    void onMouseMove(ShiftState s, Point p) override { ImageMouseMove(s, p.x, p.y); }
    void onMouseUp(MouseButton b, ShiftState s, Point p) override { ImageMouseUp(b, s, p.x, p.y); }

    MenuWindow& Window() { return *window_; }
    // Whether FailMissingFile asked the program to end.
    bool TerminationRequested() const { return terminationRequested_; }

    // The run's state, read by the handlers and by --dump-config.
    TCommandLineOptions CommandLineOptions;
    TConfigLocation Location;
    bool SoundsEnabled = true;
    bool ClosingForRemoval = false;
    TMenuSettings MenuSettings;
    // [main] as the first stage read it: the file names for --dump-config.
    TMainSection MainSection;
    TButtonTable ButtonTable;
    uint8_t ButtonCount = 0;
    TTextInfoSettings TextInfo;
    bool CustomShape = false;
    TShapePoints ShapePoints;
    std::string MaskFile;
    std::optional<std::string> LoadError;  // the error box's text when a stage failed

    bool Busy = false;
    BitmapPtr HoverImage;
    BitmapPtr PressedImage;
    BitmapPtr NormalImage;

    std::string BaseCaption;
    // HotButton, OverButton, HotRect, Dragging, DragOrigin.
    PointerTracker Pointer{TrackedMenu{ButtonTable, ButtonCount, MenuSettings, BaseCaption, Busy}, *this};

private:
    void RunLoadingStages();
    void ApplyMainSection(const TMainSection& main);
    void LoadSkin(SkinPrefetch& skins, const SkinKey& key, const std::string& name, BitmapPtr& target);
    void SetUpTextPanel(const TTextInfoRead& read);
    void FinishLoading();
    void FailMissingFile(const std::string& caption, const std::string& fileName);
    void ReportProgress(const std::string& text, int percent);
    void PlaySoundName(const std::string& name);

    // PointerView: what the tracker does to the window and the run.
    Point windowPosition() const override;
    void moveWindow(Point topLeft) override;
    void paintSkin(Skin skin, const Rect& r) override;
    void restoreRect(const Rect& r) override;
    void setCaption(const std::string& utf8) override;
    void setPictureCursor(Cursor cursor) override;
    void playHoverSound(const TActionButton& button) override;
    void playClickSound(const TActionButton& button) override;
    void showDescription(const TActionButton& button) override;
    void performActions(const TActionButton& button) override;

    Platform& platform_;
    std::vector<std::string> args_;
    std::string executableDir_;
    std::unique_ptr<MenuWindow> window_;
    std::unique_ptr<TLoadMenu> loadMenu_;
    DescriptionReader descriptions_;
    bool terminationRequested_ = false;
};

}  // namespace mendrix
