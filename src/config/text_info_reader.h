// Section [TextInfo] read into a value. A colour that is no colour stops the
// reading there: the value keeps what was read before it, and the error
// waits to be raised when loading reaches that key.
#pragma once

#include <exception>
#include <optional>

#include "config/config_keys.h"
#include "config/ini_reader.h"
#include "config/text_info.h"

namespace mendrix {

struct TTextInfoRead {
    // The keys before FailedKey; the rest at their defaults. DefaultFile is
    // read only for a visible panel.
    TTextInfoSettings Settings;
    std::optional<TextInfoKey> FailedKey;
    std::exception_ptr Error;  // the ConversionError of FailedKey

    // Rethrows Error when `key` is the one that failed.
    void RaiseAt(TextInfoKey key) const;
};

TTextInfoRead ReadTextInfo(const TIniFile& ini);

}  // namespace mendrix
