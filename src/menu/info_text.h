// What the information panel shows: a button's description, the start file.
#pragma once

#include <string>

#include "config/action_button.h"
#include "config/file_limits.h"
#include "platform/rich_text.h"

namespace mendrix {

// Replaces the panel's content with the button's InfoText, formatted when it
// is Rich Text Format, and redraws the panel at once; a text not read yet is
// read now. An empty InfoText leaves the panel as it is.
void ShowInfoText(const TActionButton& button, RichTextBox& box);

// Shows the file, formatted when it is Rich Text Format and as UTF-8 or
// Windows-1252 text otherwise. A missing file leaves the panel as it is;
// throws Error when the file exists but cannot be read.
void LoadTextFile(RichTextBox& box, const std::string& name);

}  // namespace mendrix
