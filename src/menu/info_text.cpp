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
    if (const auto document = ReadRtf(text)) {
        box.setDocument(*document);
    } else {
        box.setPlainText(text);
    }
    box.updateNow();
}

void LoadTextFile(RichTextBox& box, const std::string& name) {
    if (!RegularFileExists(name)) return;
    const auto bytes = ReadFileBytes(name, kMaxTextFileBytes);
    if (!bytes) throw Error("Cannot open file \"" + name + "\"");
    std::string_view text = *bytes;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (const auto document = ReadRtf(text)) {
        box.setDocument(*document);
    } else {
        box.setPlainText(DecodeDiscText(text));
    }
}

}  // namespace mendrix
