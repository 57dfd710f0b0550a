// A configuration file read as the loading sequence reads it: section [main],
// the text panel's colours, the buttons (with their LoadInfo files) and the
// custom shape points.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/action_button.h"
#include "config/button_reader.h"
#include "config/colour_names.h"
#include "config/custom_points.h"
#include "config/ini_reader.h"
#include "platform/error.h"

namespace {

const char* const kSections[] = {"main", "TextInfo", "Button#0", "Button#7", "Button#100", "CustomPoints"};
const char* const kKeys[] = {"Program", "SizeX", "HideBorder", "background", "Action",
                             "Left", "BackGroundColor", "FontColor", "LoadInfo", "x0"};

void parseColour(const std::string& text) {
    try {
        mendrix::ParseColorText(text);
    } catch (const mendrix::ConversionError&) {
    }
}

}  // namespace

// LoadInfo names resolve against the current directory: a private folder
// with one description file for inputs to find. Corpus folders must then
// be given as absolute paths, as scripts/run-fuzz does.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static std::string folder = "/tmp/ini_reader_fuzz.XXXXXX";
    if (!::mkdtemp(folder.data()) || ::chdir(folder.c_str()) != 0) std::abort();
    std::ofstream("info.txt") << "line one\r\nline two\n";
    std::atexit([] { std::filesystem::remove_all(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const mendrix::TIniFile ini =
        mendrix::TIniFile::FromBuffer(std::string(reinterpret_cast<const char*>(data), size));
    for (const char* section : kSections) {
        for (const char* key : kKeys) {
            const std::string value = ini.ReadString(section, key, "");
            if (value.size() > 2047 * 4) std::abort();
            ini.ReadInteger(section, key, -1);
            ini.ReadBool(section, key, false);
            ini.LineOf(section, key);
            parseColour(value);
        }
    }

    const mendrix::TButtons buttons = mendrix::ReadButtons(ini, "/media/disc");
    if (buttons.Count < 1 || buttons.Count > mendrix::kButtonSlots) std::abort();
    for (int i = 0; i < buttons.Count; ++i) {
        const mendrix::TActionButton& b = buttons.Table[i];
        if (b.Name.size() > 40 * 4 || b.Action.size() > 16 * 4 || b.Params.size() > 200 * 4) std::abort();
    }

    const mendrix::TShapePoints points = mendrix::ReadCustomPoints(ini);
    if (points.Count < 1 || points.Count > mendrix::kShapePointSlots) std::abort();
    return 0;
}
