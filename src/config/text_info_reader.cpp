/*
 * Reads the [TextInfo] keys in a fixed order and turns a bad colour into stored state instead of
 * an exception.
 */
#include "config/text_info_reader.h"

#include "config/key_reads.h"
#include "platform/error.h"

namespace mendrix {

void TTextInfoRead::RaiseAt(TextInfoKey key) const {
    // With no failure FailedKey is empty and equals no key, so the null Error is never rethrown.
    if (FailedKey == key) std::rethrow_exception(Error);
}

TTextInfoRead ReadTextInfo(const TIniFile& ini) {
    TTextInfoRead read;
    TTextInfoSettings& t = read.Settings;
    t.Left = ReadInteger(ini, KeyOf(TextInfoKey::Left));
    t.Top = ReadInteger(ini, KeyOf(TextInfoKey::Top));
    t.Height = ReadInteger(ini, KeyOf(TextInfoKey::Height));
    t.Width = ReadInteger(ini, KeyOf(TextInfoKey::Width));
    // The order matters: a bad BackGroundColor leaves FontColor at its default too.
    for (const auto& [key, colour] : {std::pair{TextInfoKey::BackGroundColor, &t.BackGroundColor},
                                      std::pair{TextInfoKey::FontColor, &t.FontColor}}) {
        try {
            *colour = ReadColour(ini, KeyOf(key));
        } catch (const ConversionError&) {
            read.FailedKey = key;
            read.Error = std::current_exception();
            return read;
        }
    }
    // Visible() depends on Left and Top, so this read follows theirs.
    if (t.Visible()) t.DefaultFile = ReadText(ini, KeyOf(TextInfoKey::DefaultFile));
    return read;
}

}  // namespace mendrix
