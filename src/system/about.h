// The About box, its entry in the window menu and the hook that opens it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "version.h"

namespace mendrix {

constexpr uint32_t AboutCommand = 1425;
inline constexpr char AboutEntryText[] = "About Qel Mendrix";
inline constexpr char VersionText[] = "v" MENDRIX_VERSION;

using ShellOpenFn = std::function<void(const std::string&)>;

// Tag of the highlighted link label, 0 when none. One for the whole run:
// a new box starts with whatever the last one left.
extern int32_t HighlightTag;

class TAboutForm;
// The box while its modal loop runs, null otherwise.
extern TAboutForm* AboutForm;

// Builds the box's labels on a fresh dialog; the dialog outlives the form.
class TAboutForm {
public:
    // A label that highlights under the pointer and names itself in the hint line.
    struct LinkLabel {
        Label& label;
        int32_t Tag;
        std::string Hint;
    };

    TAboutForm(DialogWindow& window, ShellOpenFn shellOpen);
    TAboutForm(const TAboutForm&) = delete;
    TAboutForm& operator=(const TAboutForm&) = delete;

    DialogWindow& window;
    Label& Label1;
    Label& VerLabel;
    LinkLabel Label2;
    LinkLabel Label3;
    LinkLabel Label4;
    LinkLabel Label5;
    Label& HintLabel;
    Label& Label6;

    void Label2Click();
    void Label3Click();
    void Label4Click();
    void Label5Click();
    void Label3MouseMove(const LinkLabel& sender);
    void FormMouseMove();

private:
    void resetHighlight(bool clearHint);

    ShellOpenFn shellOpen_;
};

// Installs the hook, then puts the About entry and a separator at the top
// of the window menu.
void AddAboutEntry(Application& app, std::function<void(AppMessage&, bool& handled)> hook);

// The message hook: the About command opens a modal box; every other
// message is left alone.
void MyAppMessage(AppMessage& msg, bool& handled, Ui& ui, const ShellOpenFn& shellOpen);

}  // namespace mendrix
