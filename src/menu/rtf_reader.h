// Rich Text Format as WordPad and rich-edit controls write it, read into the
// panel's document model. Our own reader: Qt reads no RTF and no packaged
// C++ library does.
#pragma once

#include <optional>
#include <string_view>

#include "menu/rich_document.h"

namespace mendrix {

// Whether the text starts with "{\rtf" after optional blanks.
bool IsRtf(std::string_view bytes);

// Nullopt when the text does not start with "{\rtf" after optional blanks,
// so the caller shows it as plain text. Damaged input never fails: what was
// read up to the damage is kept. Text is UTF-8; \'hh escapes and raw bytes
// are read in the document's code page (Windows-1252 unless it names 1250 or
// 1251), raw bytes as UTF-8 when the whole input is valid UTF-8. Formatting
// in groups nested deeper than 256 levels is dropped; their text is kept.
std::optional<RichDocument> ReadRtf(std::string_view bytes);

}  // namespace mendrix
