// Rich Text Format as WordPad and rich-edit controls write it, read into the
// panel's document model. Our own reader: Qt reads no RTF and no packaged
// C++ library does.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "menu/rich_document.h"

namespace mendrix {

// Whether the text starts with "{\rtf" after optional blanks.
bool IsRtf(std::string_view bytes);

// Nullopt when the text does not start with "{\rtf" after optional blanks,
// so the caller shows it as plain text. Damaged input never fails: what was
// read up to the damage is kept. Text is UTF-8; \'hh escapes and raw bytes
// are read in the code page of the font's charset or the document's
// (\ansicpg, \mac, \pc, \pca; Windows-1252 when none is named) by the
// platform's converter, raw bytes as UTF-8 when the whole input is valid
// UTF-8, and Symbol and Wingdings text as the Unicode characters the fonts
// show. Picture and object data is stepped over unread. Formatting in
// groups nested deeper than 256 levels is dropped; their text is kept.
std::optional<RichDocument> ReadRtf(std::string_view bytes);

// The most characters a document in the panel keeps, RTF or plain: far more
// than a panel shows, and few enough to lay out in a blink. A file may be
// much larger (pictures, objects); text beyond this is dropped.
constexpr size_t kMaxDocumentCharacters = 1u << 20;

}  // namespace mendrix
