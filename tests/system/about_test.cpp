/*
 * Drives the About box with real Qt widgets and mouse events, and checks its link colours, hints,
 * opened links, layout and menu command. The fixture tests work on one shown box without a modal
 * loop. The command tests go through MyAppMessage, which blocks while the box is open, so their
 * checks run inside that loop from a timer queued beforehand. HighlightTag is global and outlives
 * a box, so tests that depend on it set it first.
 */
#include "system/about.h"
#include "system/about_links.h"

// Pointer input goes through the window, as a window system delivers it.
#define QTEST_QPA_MOUSE_HANDLING
#include <QTest>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/system_colours.h"
#include "support/recording_platform.h"

namespace mendrix::test {
namespace {

// A flagged system colour never equals plain black as a value, even where the desktop draws window
// text in black; the highlight tests rely on telling the two apart.
constexpr Colour clWindowText = kSystemColourFlag | 8;
constexpr Colour black = rgb(0, 0, 0);
constexpr Colour red = rgb(255, 0, 0);
constexpr Colour blue = 0xFF0000;

// The reference cast throws std::bad_cast if the object behind the interface is not a QLabel, so a
// wrong type cannot slip through as a null pointer.
QLabel& widgetOf(Label& label) { return dynamic_cast<QLabel&>(label); }
QDialog& widgetOf(DialogWindow& window) { return dynamic_cast<QDialog&>(window); }

// Hands out real Qt dialogs and counts them.
class DialogUi : public Ui {
public:
    std::unique_ptr<MenuWindow> createMenuWindow(const FormDefinition&) override { return nullptr; }
    std::unique_ptr<LoadingWindow> createLoadingWindow() override { return nullptr; }
    std::unique_ptr<DialogWindow> createDialog() override {
        ++created;
        return qt::CreateQtDialog();
    }
    int created = 0;
};

// Runs the hook for the About command while `act` drives the open box.
bool runAboutCommand(DialogUi& ui, std::vector<std::string>& opened,
                     std::function<void(TAboutForm&, QDialog&)> act) {
    // The timer is queued before the call because MyAppMessage returns only after the box has
    // closed. It fires in the box's own event loop, which also keeps the captured references
    // alive. `act` has to close the dialog, or the call does not return.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(AboutForm, nullptr);
        act(*AboutForm, widgetOf(AboutForm->window));
    });
    AppMessage msg{WM_SYSCOMMAND_, AboutCommand, 0};
    bool handled = false;
    MyAppMessage(msg, handled, ui, [&](const std::string& link) { opened.push_back(link); });
    return handled;
}

// A shown box outside any modal loop, for the pointer and click handlers.
class AboutBox : public ::testing::Test {
protected:
    void SetUp() override {
        // A tag left by an earlier test would make the new box take a link as already highlighted.
        HighlightTag = 0;
        dialog.show();
        // Label geometry is relative to the dialog, which is where the tests send their mouse
        // events. The "form" point lies clear of the labels.
        targets = {{"Label1", widgetOf(form.Label1).geometry().center()},
                   {"VerLabel", widgetOf(form.VerLabel).geometry().center()},
                   {"Label2", widgetOf(form.Label2.label).geometry().center()},
                   {"Label3", widgetOf(form.Label3.label).geometry().center()},
                   {"Label4", widgetOf(form.Label4.label).geometry().center()},
                   {"Label5", widgetOf(form.Label5.label).geometry().center()},
                   {"HintLabel", widgetOf(form.HintLabel).geometry().center()},
                   {"Label6", widgetOf(form.Label6).geometry().center()},
                   {"form", QPoint(240, 50)}};
    }

    // Member order matters: form is built on *window and its callback fills opened, so both are
    // declared before it and destroyed after it.
    std::unique_ptr<DialogWindow> window = qt::CreateQtDialog();
    std::vector<std::string> opened;
    TAboutForm form{*window, [this](const std::string& link) { opened.push_back(link); }};
    QDialog& dialog = widgetOf(*window);
    std::map<std::string, QPoint> targets;
};

// The moves are made in order, and the other fields are the state expected after the last one. The
// tag does not follow the label names: Label2 gives 2, Label4 gives 1, Label5 gives 4 and no
// highlight gives 0.
struct HighlightCase {
    const char* name;
    std::vector<std::string> moves;
    Colour label2, label3, label4, label5;
    std::string hint;
    int32_t tag;
};

TEST_F(AboutBox, PointerMovesHighlightOneLinkAtATime) {
    const std::string hint2 = "Send email to autor", hint4 = "Close this about screen",
                      hint5 = "Navigate to our GuestBook (faq chat)";
    // Entering a link from the bare form recolours only that link, so the others keep
    // clWindowText. Leaving a highlighted link resets all four: Label3 to red, the rest to plain
    // black. In "link to link", Label4 therefore ends up black although the pointer never touched
    // it.
    const HighlightCase cases[] = {
        {"bare form first", {"form"}, clWindowText, red, clWindowText, clWindowText, "", 0},
        {"one link", {"Label2"}, blue, red, clWindowText, clWindowText, hint2, 2},
        {"link to link", {"Label2", "Label5"}, black, red, black, blue, hint5, 4},
        {"home link gets red back", {"Label3", "Label4"}, black, red, blue, black, hint4, 1},
        {"bare form resets", {"Label5", "form"}, black, red, black, black, "", 0},
        {"plain labels keep the highlight",
         {"Label5", "Label1", "VerLabel", "Label6", "HintLabel"},
         clWindowText, red, clWindowText, blue, hint5, 4},
    };
    for (const HighlightCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Park the pointer on the bare form: Qt drops a move that goes nowhere.
        HighlightTag = 0;
        // This point differs from the "form" target at (240, 50), so a case that begins with
        // "form" still makes a real move.
        QTest::mouseMove(&dialog, QPoint(250, 45));
        // The cases share one box, so the starting colours and the empty hint are put back before
        // each of them.
        for (Label* l : {&form.Label2.label, &form.Label4.label, &form.Label5.label})
            l->setFontColour(clWindowText);
        form.Label3.label.setFontColour(red);
        form.HintLabel.setCaption("");

        for (const std::string& target : c.moves) QTest::mouseMove(&dialog, targets.at(target));

        const std::pair<Label*, Colour> expected[] = {{&form.Label2.label, c.label2},
                                                      {&form.Label3.label, c.label3},
                                                      {&form.Label4.label, c.label4},
                                                      {&form.Label5.label, c.label5}};
        for (const auto& [label, colour] : expected) {
            EXPECT_EQ(label->fontColour(), colour);
            // The palette is compared too, so a colour that is stored in the label but never
            // reaches the widget fails.
            EXPECT_EQ(widgetOf(*label).palette().color(QPalette::WindowText),
                      qt::toQColor(colour));
        }
        EXPECT_EQ(form.HintLabel.caption(), c.hint);
        EXPECT_EQ(widgetOf(form.HintLabel).text().toStdString(), c.hint);
        EXPECT_EQ(HighlightTag, c.tag);
    }
}

TEST_F(AboutBox, MovingWithinTheHighlightedLinkChangesNothing) {
    const QLabel& home = widgetOf(form.Label3.label);
    QTest::mouseMove(&dialog, home.geometry().topLeft() + QPoint(1, 1));
    // A reset would show here: it makes Label2 black again.
    form.Label2.label.setFontColour(rgb(0, 128, 0));
    // Both points lie one pixel inside opposite corners of Label3, so this is a real move that
    // stays on the same link.
    QTest::mouseMove(&dialog, home.geometry().bottomRight() - QPoint(1, 1));
    EXPECT_EQ(form.Label2.label.fontColour(), rgb(0, 128, 0));
    EXPECT_EQ(form.Label3.label.fontColour(), blue);
    EXPECT_EQ(form.HintLabel.caption(), "Surf to this prog webpage");
}

// Label4 is left out because a click on it closes the box.
TEST_F(AboutBox, LinkClickOpensItsLinkAndKeepsTheBoxOpen) {
    const std::pair<const char*, std::string> cases[] = {{"Label2", MENDRIX_ABOUT_MAIL},
                                                         {"Label3", MENDRIX_ABOUT_HOME},
                                                         {"Label5", MENDRIX_ABOUT_GUESTBOOK}};
    for (const auto& [label, link] : cases) {
        SCOPED_TRACE(label);
        opened.clear();
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, targets.at(label));
        // Comparing the whole list also catches a link that is opened twice.
        EXPECT_EQ(opened, std::vector<std::string>{link});
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST_F(AboutBox, LayoutAsDesigned) {
    EXPECT_EQ(dialog.windowTitle(), "About Qel Mendrix");
    EXPECT_EQ(dialog.size(), QSize(262, 109));
    EXPECT_EQ(dialog.pos(), QPoint(197, 103));
    // Fixed labels keep their box; the others start where designed.
    const std::tuple<const char*, Label*, QRect, bool> layout[] = {
        {"Label1", &form.Label1, QRect(5, 3, 166, 23), true},
        {"VerLabel", &form.VerLabel, QRect(177, 10, 0, 0), false},
        {"Label2", &form.Label2.label, QRect(5, 30, 0, 0), false},
        {"Label3", &form.Label3.label, QRect(5, 62, 120, 14), true},
        {"Label4", &form.Label4.label, QRect(207, 91, 54, 18), true},
        {"Label5", &form.Label5.label, QRect(5, 76, 0, 0), false},
        {"HintLabel", &form.HintLabel, QRect(2, 94, 199, 13), true},
        {"Label6", &form.Label6, QRect(6, 48, 0, 0), false},
    };
    // Where fixed is false, the zero width and height are placeholders and only the top left
    // corner is compared.
    for (const auto& [name, label, box, fixed] : layout) {
        SCOPED_TRACE(name);
        const QLabel& widget = widgetOf(*label);
        if (fixed)
            EXPECT_EQ(widget.geometry(), box);
        else
            EXPECT_EQ(widget.pos(), box.topLeft());
        EXPECT_TRUE(widget.toolTip().isEmpty());
    }
    // pixelSize() is -1 for a font set in points, so this also pins the size to pixels,
    // independent of screen resolution.
    EXPECT_EQ(widgetOf(form.Label1).font().pixelSize(), 19);
    EXPECT_TRUE(widgetOf(form.Label1).font().italic());
    EXPECT_EQ(widgetOf(form.Label4.label).alignment(), Qt::AlignCenter);
    EXPECT_EQ(form.Label6.caption(), "Internet:");
}

TEST(AboutCommand, OpensAFreshBoxShowingTheVersion) {
    DialogUi ui;
    std::vector<std::string> opened;
    bool modal = false;
    std::string version, shownVersion;
    QSize size;
    QString title;
    // Everything is copied out while the box is open, because AboutForm is null again once the
    // command returns.
    const bool handled = runAboutCommand(ui, opened, [&](TAboutForm& form, QDialog& dialog) {
        modal = QApplication::activeModalWidget() == &dialog;
        title = dialog.windowTitle();
        size = dialog.size();
        version = form.VerLabel.caption();
        shownVersion = widgetOf(form.VerLabel).text().toStdString();
        dialog.close();  // the title bar's close button
    });
    EXPECT_TRUE(handled);
    EXPECT_EQ(ui.created, 1);
    EXPECT_TRUE(modal);
    EXPECT_EQ(title, "About Qel Mendrix");
    EXPECT_EQ(size, QSize(262, 109));
    EXPECT_EQ(version, "v1.4.2.1");
    EXPECT_EQ(shownVersion, "v1.4.2.1");
    EXPECT_EQ(AboutForm, nullptr);
}

// The first box leaves HighlightTag at 1, the value for Label4. The second box starts with its
// designed colours, but a move onto Label4 finds the tag already at 1 and changes nothing, so the
// label stays clWindowText and the hint stays empty.
TEST(AboutCommand, HighlightOutlivesTheBox) {
    HighlightTag = 0;
    DialogUi ui;
    std::vector<std::string> opened;
    runAboutCommand(ui, opened, [](TAboutForm& form, QDialog& dialog) {
        const QPoint close = widgetOf(form.Label4.label).geometry().center();
        QTest::mouseMove(&dialog, close);
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, close);
        // A non-fatal failure lets the callback go on to close the dialog, so a click that does
        // not work cannot leave the modal loop running.
        if (dialog.isVisible()) ADD_FAILURE() << "Label4 did not close the box";
        dialog.close();
    });
    EXPECT_EQ(HighlightTag, 1);

    // Neither starting value equals the expected one, so a callback that never ran cannot pass.
    Colour closeColour = 0;
    std::string hint = "unset";
    runAboutCommand(ui, opened, [&](TAboutForm& form, QDialog& dialog) {
        QTest::mouseMove(&dialog, widgetOf(form.Label4.label).geometry().center());
        closeColour = form.Label4.label.fontColour();
        hint = form.HintLabel.caption();
        dialog.close();
    });
    EXPECT_EQ(ui.created, 2);
    EXPECT_EQ(closeColour, clWindowText);
    EXPECT_EQ(hint, "");
    EXPECT_EQ(HighlightTag, 1);
    EXPECT_TRUE(opened.empty());
}

TEST(AboutCommand, OtherMessagesAreLeftAlone) {
    // Near misses on both fields: neighbouring ids, a flipped low bit, an extra bit above the low
    // word, and the right id under another message. The hook has to compare the full wParam
    // without masking the low four bits, as is usual for WM_SYSCOMMAND.
    const AppMessage messages[] = {
        {WM_SYSCOMMAND_, 0xF020, 0},              // SC_MINIMIZE
        {WM_SYSCOMMAND_, AboutCommand - 1, 0},
        {WM_SYSCOMMAND_, AboutCommand ^ 1, 0},
        {WM_SYSCOMMAND_, AboutCommand ^ 8, 0},
        {WM_SYSCOMMAND_, AboutCommand | 0x10000, 0},
        {0x0111, AboutCommand, 0},                // WM_COMMAND
    };
    DialogUi ui;
    // No timer is queued here, so a message wrongly taken for the command would block in the open
    // box.
    for (AppMessage msg : messages) {
        SCOPED_TRACE(msg.wParam);
        bool handled = false;
        MyAppMessage(msg, handled, ui, [](const std::string&) {});
        EXPECT_FALSE(handled);
    }
    EXPECT_EQ(ui.created, 0);
}

// Notes the window-menu calls in order.
class RecordingApplication : public test::StandInApplication {
public:
    // One list takes all three kinds of call, so a test can compare their order across methods.
    std::vector<std::string> calls;
    std::function<void(AppMessage&, bool&)> hook;

    void setMessageHook(std::function<void(AppMessage&, bool&)> h) override {
        calls.push_back("hook");
        hook = std::move(h);
    }
    void insertSystemMenuItem(int position, const std::string& text, uint32_t id,
                              bool isDefault) override {
        calls.push_back("item " + std::to_string(position) + " " + text + " " +
                        std::to_string(id) + (isDefault ? " default" : ""));
    }
    void insertSystemMenuSeparator(int position) override {
        calls.push_back("separator " + std::to_string(position));
    }
};

// With the hook set first, the entry cannot be chosen before something answers it. The entry goes
// in at position 0 and the separator at 1, right below it.
TEST(AboutEntry, HookIsInPlaceBeforeTheEntryAndSeparator) {
    RecordingApplication app;
    int hookRuns = 0;
    AddAboutEntry(app, [&](AppMessage&, bool&) { ++hookRuns; });
    EXPECT_EQ(app.calls, (std::vector<std::string>{
                             "hook", "item 0 About Qel Mendrix 1425 default", "separator 1"}));
    AppMessage msg;
    bool handled = false;
    // Running the stored hook shows that the function given to AddAboutEntry is the one that was
    // installed.
    app.hook(msg, handled);
    EXPECT_EQ(hookRuns, 1);
}

}  // namespace
}  // namespace mendrix::test
