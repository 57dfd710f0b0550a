/*
 * Fills the rich text panel from a button's text or from a file. Both paths test for RTF first and
 * pass it on uncut; plain text is limited to kMaxDocumentCharacters.
 */
#include "menu/info_text.h"

#include <string_view>

#include "config/text_encoding.h"
#include "menu/rtf_reader.h"
#include "platform/error.h"
#include "platform/file_system.h"

namespace mendrix {

void ShowInfoText(const TActionButton& button, RichTextBox& box) {
    const std::string& text = TextOf(button.InfoText);
    if (text.empty()) return;
    if (IsRtf(text)) box.setText(text, TextKind::Rtf);
    else box.setText(CutCharacters(text, kMaxDocumentCharacters), TextKind::Plain);
    box.updateNow();
}

void LoadTextFile(RichTextBox& box, const std::string& name) {
    if (!RegularFileExists(name)) return;
    const auto bytes = ReadFileBytes(name, kMaxTextFileBytes);
    if (!bytes) throw Error("Cannot open file \"" + name + "\"");
    // A view into bytes, which must therefore outlive it.
    std::string_view text = *bytes;
    // Removed before the RTF test, so that IsRtf sees the text's real beginning.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (IsRtf(text)) box.setText(text, TextKind::Rtf);
    else box.setText(CutCharacters(DecodeDiscText(text), kMaxDocumentCharacters), TextKind::Plain);
}

}  // namespace mendrix
