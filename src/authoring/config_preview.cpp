/*
 * Draws what a configuration describes onto a picture and saves it. The arguments are parsed and
 * the configuration is located and read first; then the painter gets the skin, the window shape,
 * the text panel and the buttons, in that order, and writes the PNG last. The drawing helpers
 * share nothing but the painter passed to them, which must have had begin() before they run. Names
 * inside the configuration are relative to its own folder, so that part runs in a scope that
 * changes the current directory.
 */
#include "authoring/config_preview.h"

#include <exception>

#include "app/command_line.h"
#include "app/config_location.h"
#include "app/current_directory_keeper.h"
#include "config/button_reader.h"
#include "config/custom_points.h"
#include "config/ini_reader.h"
#include "config/main_reader.h"
#include "config/text_info_reader.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "skin/picture_limits.h"
#include "skin/region_data.h"
#include "skin/skin_image.h"
#include "skin/window_shape.h"

namespace mendrix {

namespace {

constexpr size_t kMaskLimit = 16u << 20;
constexpr uint8_t kButtonFillAlpha = 56;
constexpr Colour kLabelText = 0xFFFFFF;
constexpr Colour kLabelBox = 0x000000;
constexpr int kLabelInset = 2;

// Takes "-o FILE" and "-oFILE" out of the arguments; empty when neither is there.
std::string takeOutputName(const std::vector<std::string>& args, std::vector<std::string>& rest) {
    // The last one given wins: "-oa.png -o b.png" yields b.png. A bare "-o" at the very end has no
    // value to take, fails both tests and stays in rest.
    std::string output;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size()) output = args[++i];
        else if (args[i].size() > 2 && args[i].rfind("-o", 0) == 0) output = args[i].substr(2);
        else rest.push_back(args[i]);
    }
    return output;
}

BitmapPtr loadNormalSkin(const std::string& name, BitmapLoader& bitmaps, std::ostream& err) {
    if (!RegularFileExists(name)) {
        err << "mendrix: background '" << name << "' not found: the preview shows grey instead\n";
        return nullptr;
    }
    // An exception from the loader becomes a message and a null skin, so an unreadable picture
    // does not stop the preview.
    try {
        return LoadSkinImage(name, bitmaps);
    } catch (const std::exception& e) {
        err << "mendrix: background '" << name << "' cannot be read: " << e.what() << "\n";
        return nullptr;
    }
}

// The shape the window ends with: the polygon replaces the mask.
void drawShape(const TIniFile& ini, bool customShape, const std::string& configPath, PreviewPainter& painter) {
    if (customShape) {
        const TShapePoints points = ReadCustomPoints(ini);
        // The last point read is left out, so a Count of 5 gives 4 vertices; the test for 0 keeps
        // an empty list from giving -1.
        const int vertices = points.Count == 0 ? 0 : points.Count - 1;
        painter.polygonOutline({points.Points.begin(), points.Points.begin() + vertices}, kPreviewShapeColour);
        return;
    }
    // A mask that is absent, yields no bytes or does not parse leaves the picture without an
    // outline, and no message is written.
    const std::string mask = MaskFileFor(configPath);
    if (!RegularFileExists(mask)) return;
    const auto bytes = ReadFileBytes(mask, kMaskLimit);
    if (!bytes) return;
    if (const auto rects = ParseRegionData(*bytes)) painter.regionOutline(*rects, kPreviewShapeColour);
}

void drawTextPanel(const TTextInfoSettings& panel, PreviewPainter& painter) {
    if (!panel.Visible()) return;
    painter.dashedRectangle(Rect{panel.Left, panel.Top, panel.Left + panel.Width, panel.Top + panel.Height},
                            kPreviewPanelColour);
}

void drawButtons(const TIniFile& ini, const std::string& discRoot, PreviewPainter& painter) {
    const TButtons buttons = ReadButtons(ini, discRoot);
    const TButtonTable& table = buttons.Table;
    const int count = buttons.Count;
    for (int i = 0; i < count; ++i)
        if (table[i].Defined)
            painter.rectangle(ButtonRect(table[i]), kPreviewButtonColour, kPreviewButtonColour, kButtonFillAlpha);
    // Labels last, so that no rectangle covers one.
    for (int i = 0; i < count; ++i) {
        const TActionButton& b = table[i];
        if (!b.Defined) continue;
        // The number is the index in the table, not a count of the drawn buttons: with button 1
        // undefined, the labels run 0, 2.
        const std::string text = b.Name.empty() ? std::to_string(i) : std::to_string(i) + " " + b.Name;
        painter.label(Point{b.Left + kLabelInset, b.Top + kLabelInset}, text, kLabelText, kLabelBox);
    }
}

}  // namespace

int PreviewConfiguration(const std::vector<std::string>& args, const std::string& executableDir,
                         BitmapLoader& bitmaps, PreviewPainter& painter, std::ostream& err) {
    std::vector<std::string> rest;
    const std::string outputName = takeOutputName(args, rest);
    if (outputName.empty()) {
        err << "mendrix: --preview needs -o FILE.png\n";
        return 2;
    }
    // Tied to the directory the user started in, before the current directory changes below.
    const std::string output = ExpandFullPath(outputName);

    TCommandLineOptions options;
    bool soundsEnabled = true;
    try {
        ParseCommandLine(rest, options, soundsEnabled);
    } catch (const Error& e) {
        err << "mendrix: " << e.what() << "\n";
        return 1;
    }
    TConfigLocation loc;
    LocateConfiguration(options, executableDir, loc);
    // Only a message, no return: the reading below goes ahead with the same path.
    if (!RegularFileExists(loc.ConfigPath)) err << "mendrix: " << loc.ConfigPath << " not found\n";
    const TIniFile ini = TIniFile::FromFile(loc.ConfigPath);
    const TMainSection main = ReadMain(ini);

    {
        // Lives until the closing brace, so the directory is restored on the early return as well.
        const CurrentDirectoryKeeper keeper;
        SetCurrentDirectory(ExtractFileDir(loc.ConfigPath));
        const BitmapPtr skin = loadNormalSkin(main.Skins[0], bitmaps, err);
        const int32_t width = main.Settings.SizeX;
        const int32_t height = main.Settings.SizeY;
        // Tested before begin(), so that no picture of a refused size is started.
        if (!PictureSizeAllowed(width, height, 4)) {
            err << "mendrix: a window of " << width << "x" << height << " pixels cannot be previewed\n";
            return 1;
        }
        painter.begin(skin.get(), width, height);
        drawShape(ini, main.CustomShape, loc.ConfigPath, painter);
        drawTextPanel(ReadTextInfo(ini).Settings, painter);
        drawButtons(ini, ExtractFileDir(loc.ConfigPath), painter);
    }
    if (!painter.savePng(output)) {
        err << "mendrix: cannot write " << outputName << "\n";
        return 1;
    }
    return 0;
}

}  // namespace mendrix
