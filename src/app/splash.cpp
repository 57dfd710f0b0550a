/*
 * Builds the loading window, dresses it with the splash picture and bar colours, and passes
 * loading stages on to the bar. The window and the bar object are created together and released
 * together, and a null pointer afterwards marks the screen as gone, which the public methods here
 * test before they act. The bar object draws through a control that belongs to the window, so it
 * must not outlive the window.
 */
#include "app/splash.h"

#include <exception>
#include <optional>

#include "config/text_encoding.h"
#include "config/value_conversion.h"
#include "platform/file_system.h"
#include "skin/jpeg_decoder.h"
#include "skin/skin_image.h"

namespace mendrix {

namespace {

constexpr Colour clMenu = kSystemColourFlag | 4;
constexpr Colour clGray = 0x808080;
// Red is the lowest byte, so full red and green make 0x00FFFF.
constexpr Colour clYellow = 0x00FFFF;
constexpr Colour clBlack = 0;
constexpr int32_t kDesignedWidth = 240;
constexpr int32_t kBarHeight = 20;

// A colour written BBGGRR in hexadecimal; nothing when it is empty or does
// not convert.
std::optional<Colour> hexColour(const std::string& hex) {
    if (hex.empty()) return std::nullopt;
    // The "$" prefix marks the digits as hexadecimal: "00FFFF" converts to 0x00FFFF, the same
    // value as clYellow.
    if (const auto value = TryStrToInt("$" + hex)) return Colour(*value);
    return std::nullopt;
}

}  // namespace

TLoadMenu::TLoadMenu(Application& app, Ui& ui, BitmapLoader& bitmaps)
    : app_(app), bitmaps_(bitmaps), window_(ui.createLoadingWindow()) {
    progress_ = std::make_unique<TProgress>(window_->progressBar());
    window_->progressBar().setBounds(0, 0, kDesignedWidth, kBarHeight);
    progress_->SetBackColor(clMenu);
    progress_->SetBorderColor(clGray);
    progress_->SetFromColor(clYellow);
    FontSpec font;
    font.name = "MS Sans Serif";
    font.height = -11;
    font.colour = clBlack;
    progress_->SetTextFont(font);
}

TLoadMenu::~TLoadMenu() = default;

BitmapPtr TLoadMenu::LoadSplashPicture(const std::string& path) {
    try {
        // This object lives to the end of the try block, so it covers the whole read and decode
        // and is gone before the message box waits for the user.
        const auto turn = HoldDiscStream();
        const std::string ext = AsciiLower(ExtractFileExt(path));
        if (ext == ".bmp") return LoadBitmapFile(path, bitmaps_);
        if (ext == ".jpg" || ext == ".jpeg") return bitmaps_.fromPixels(DecodeJpegFile(path));
        if (ext == ".ico") return bitmaps_.loadIcon(path);
    } catch (const std::exception&) {
    }
    // Metafiles have no reader here; they fail as any unreadable picture.
    app_.messageBox("Bad bitmap format. Please dont use RLE compress.", "Error", MessageIcon::None);
    return nullptr;
}

void TLoadMenu::ShowLoadingScreen(const TCommandLineOptions& options, const std::string& configDir) {
    if (!window_) return;
    const std::string splashPath = ResolvePath(configDir + options.SplashName);
    if (RegularFileExists(splashPath)) {
        const BitmapPtr picture = LoadSplashPicture(splashPath);
        const int32_t width = picture ? picture->width() : 0;
        const int32_t height = picture ? picture->height() : 0;
        window_->setSplash(picture);
        GraphicControl& bar = window_->progressBar();
        // The bar takes the picture's width and keeps its own place and height.
        bar.setBounds(bar.left(), bar.top(), width, bar.height());
        // A 400 x 300 picture gives a client area of 400 x 320 with the bar and 400 x 300 without
        // it.
        if (options.NoProgressBar) {
            window_->setPanelHeight(0);
            window_->setClientSize(width, height);
        } else {
            window_->setClientSize(width, height + kBarHeight);
        }
    }

    if (const auto colour = hexColour(options.BarFromHex)) progress_->SetFromColor(*colour);
    if (const auto colour = hexColour(options.BarToHex)) progress_->SetToColor(*colour);
    if (const auto colour = hexColour(options.BarTextHex)) progress_->TextFont().colour = *colour;

    // Centring uses the client size, so it has to follow the sizing above. On a screen 1024 wide,
    // a window 400 wide starts at 512 - 200 = 312.
    window_->move({app_.screenWidth() / 2 - window_->clientWidth() / 2,
                   app_.screenHeight() / 2 - window_->clientHeight() / 2});
    window_->show();
    window_->paintNow();
}

void TLoadMenu::ReportProgress(const std::string& text, int percent) {
    if (!progress_) return;
    progress_->SetProgress(percent);
    progress_->SetText(text);
}

void TLoadMenu::HideLoadingScreen() {
    if (window_) window_->hide();
}

void TLoadMenu::ReleaseLoadingScreen() {
    if (!window_) return;
    window_->hide();
    // The bar object goes before the window whose control it draws on.
    progress_.reset();
    window_.reset();
}

}  // namespace mendrix
