/*
 * Adds an entry to the window menu and, when its command arrives, builds the box on a new dialog
 * and runs it modally. The TAboutForm constructor lays out the labels and connects their events to
 * its own methods. Clicks go to the shell function or close the dialog, while mouse moves pass the
 * highlight from label to label. HighlightTag carries that state between the handlers, and
 * resetHighlight clears it before another label is lit.
 */
#include "system/about.h"

#include <utility>

#include "system/about_links.h"

namespace mendrix {

int32_t HighlightTag = 0;
TAboutForm* AboutForm = nullptr;

namespace {

constexpr Colour clBtnFace = kSystemColourFlag | 15;
constexpr Colour clBlack = rgb(0, 0, 0);
constexpr Colour clRed = rgb(255, 0, 0);
constexpr Colour clBlue = rgb(0, 0, 255);

constexpr char MailLink[] = MENDRIX_ABOUT_MAIL;
constexpr char HomeLink[] = MENDRIX_ABOUT_HOME;
constexpr char GuestBookLink[] = MENDRIX_ABOUT_GUESTBOOK;

// Labels copy the form's font unless they carry one of their own.
const FontSpec FormFont{};

// The reference returned ends up in a member of the form, which therefore must not be used after
// the dialog is gone.
Label& plainLabel(DialogWindow& window, int32_t left, int32_t top, int32_t width,
                  int32_t height, bool autoSize, const std::string& caption) {
    Label& label = window.addLabel();
    label.setFont(FormFont);
    label.setAutoSize(autoSize);
    label.setBounds(left, top, width, height);
    label.setCaption(caption);
    return label;
}

// Returns its argument so that the constructor can set up the dialog in its first initialiser,
// before labels are added to it.
DialogWindow& prepared(DialogWindow& window) {
    window.setCaption(AboutEntryText);
    window.setClientSize(262, 109);
    window.move({197, 103});
    window.setColour(clBtnFace);
    window.setFont(FormFont);
    return window;
}

}  // namespace

// Members are initialised in the order of their declaration, so window has to stay declared before
// the labels, which are created through it. The number in each LinkLabel is its Tag: they must
// differ from each other and from 0, which means no highlight.
TAboutForm::TAboutForm(DialogWindow& w, ShellOpenFn shellOpen)
    : window(prepared(w)),
      Label1(plainLabel(window, 5, 3, 166, 23, false, "-= Qel =- Mendrix")),
      VerLabel(plainLabel(window, 177, 10, 42, 13, true, "VerLabel")),
      Label2{plainLabel(window, 5, 30, 119, 13, true, MENDRIX_ABOUT_AUTHOR), 2,
             "Send email to autor"},
      Label3{plainLabel(window, 5, 62, 120, 14, false, MENDRIX_ABOUT_HOME_CAPTION), 3,
             "Surf to this prog webpage"},
      Label4{plainLabel(window, 207, 91, 54, 18, false, "Close"), 1, "Close this about screen"},
      Label5{plainLabel(window, 5, 76, 107, 13, true, "online Guestbook (faq)"), 4,
             "Navigate to our GuestBook (faq chat)"},
      HintLabel(plainLabel(window, 2, 94, 199, 13, false, "")),
      Label6(plainLabel(window, 6, 48, 39, 13, true, "Internet:")),
      shellOpen_(std::move(shellOpen)) {
    FontSpec title;
    title.name = "Arial";
    title.height = -19;
    title.italic = true;
    title.charset = 238;  // EASTEUROPE_CHARSET
    // Replaces the form font that plainLabel has already set.
    Label1.setFont(title);

    Label2.label.setCursor(Cursor::Arrow);

    FontSpec homeFont;
    homeFont.colour = clRed;
    Label3.label.setFont(homeFont);
    Label3.label.setBackground(clBtnFace);
    Label3.label.setCursor(Cursor::HandPoint);

    Label4.label.setAnchorsRightBottom();
    Label4.label.setAlignment(LabelAlign::Centre);
    Label4.label.setBackground(rgb(0xC6, 0xC6, 0xC6));
    Label4.label.setCursor(Cursor::Arrow);

    Label5.label.setCursor(Cursor::HandPoint);

    HintLabel.setAnchorsLeftBottom();
    HintLabel.setBackground(rgb(0xD0, 0xD0, 0xD0));

    Label2.label.setOnClick([this] { Label2Click(); });
    Label3.label.setOnClick([this] { Label3Click(); });
    Label4.label.setOnClick([this] { Label4Click(); });
    Label5.label.setOnClick([this] { Label5Click(); });
    // The handlers keep a pointer to a member of this form, copied for each label. That holds
    // because the form can't be copied or moved and stays in place while the dialog runs.
    for (LinkLabel* link : {&Label2, &Label3, &Label4, &Label5})
        link->label.setOnMouseMove([this, link](Point) { Label3MouseMove(*link); });
    // Movement over the dialog outside the labels ends the highlight and empties the hint line.
    window.setOnMouseMove([this](Point) { FormMouseMove(); });
}

void TAboutForm::Label2Click() { shellOpen_(MailLink); }
void TAboutForm::Label3Click() { shellOpen_(HomeLink); }
void TAboutForm::Label4Click() { window.close(); }
void TAboutForm::Label5Click() { shellOpen_(GuestBookLink); }

void TAboutForm::Label3MouseMove(const LinkLabel& sender) {
    // Further moves over the label already lit change nothing, so its colour and hint are set once
    // per visit.
    if (HighlightTag == sender.Tag) return;
    // The hint is kept because the new one replaces it at once. This call also sets HighlightTag
    // to 0, so the new tag must be stored after it. Going from Label3 to Label5, Label3 turns red,
    // the tag goes from 3 to 0, then Label5 turns blue and the tag becomes 4.
    resetHighlight(false);
    sender.label.setFontColour(clBlue);
    HintLabel.setCaption(sender.Hint);
    HighlightTag = sender.Tag;
}

void TAboutForm::FormMouseMove() { resetHighlight(true); }

void TAboutForm::resetHighlight(bool clearHint) {
    // With no label lit there is nothing to restore, and a plain mouse move costs one comparison.
    if (HighlightTag <= 0) return;
    // Label3 gets its red back; the others end black even though they
    // started in the scheme's text colour.
    Label2.label.setFontColour(clBlack);
    Label3.label.setFontColour(clRed);
    Label4.label.setFontColour(clBlack);
    Label5.label.setFontColour(clBlack);
    if (clearHint) HintLabel.setCaption("");
    HighlightTag = 0;
}

void AddAboutEntry(Application& app, std::function<void(AppMessage&, bool&)> hook) {
    app.setMessageHook(std::move(hook));
    app.insertSystemMenuItem(0, AboutEntryText, AboutCommand, true);
    // Position 1 lies directly below the entry just inserted at 0, so the two insertions depend on
    // their order.
    app.insertSystemMenuSeparator(1);
}

void MyAppMessage(AppMessage& msg, bool& handled, Ui& ui, const ShellOpenFn& shellOpen) {
    // Other messages leave handled as the caller set it.
    if (msg.message != WM_SYSCOMMAND_ || msg.wParam != AboutCommand) return;
    const std::unique_ptr<DialogWindow> window = ui.createDialog();
    {
        TAboutForm form(*window, shellOpen);
        AboutForm = &form;
        // Replaces the placeholder caption before the box is shown.
        form.VerLabel.setCaption(VersionText);
        window->showModal();
        AboutForm = nullptr;
    }
    // Reached once the modal box has closed and the form is destroyed.
    handled = true;
}

}  // namespace mendrix
