/*
 * Drives a QtApplication through its title, message boxes, icon, event loop and window menu, and
 * checks what Qt then shows. Message boxes and run() block, so the action that ends them is queued
 * on a zero timer beforehand and fires inside the blocking loop. Where run() is tested, a
 * five-second timer exits with 99, so a loop that fails to stop gives a wrong result instead of
 * hanging. For the menu, a key event opens it, a chosen item posts a message, the hook sees that
 * message, and the window acts unless the hook handled it.
 */
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "menu_window_fixture.h"
#include "platform/error.h"
#include "platform/qt/qt_application.h"

namespace mendrix::test {

using namespace qt;
namespace {

using test::makeMenuWindow;
using test::RecordingEvents;

constexpr uint32_t kAbout = 1425;

// A copy of what the box showed, taken while it was up, for checking after it has closed.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool modal = false;
};

// Runs `open`, which shows a modal box, and closes the box once it is up.
SeenBox whileBoxOpen(const std::function<void()>& open) {
    SeenBox seen;
    // The timer has to be set before open() is called, since open() does not return until the box
    // closes. The callback writes to `seen` by reference, which is still alive because it runs
    // inside open().
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no message box active, `seen` keeps its defaults: empty strings, no icon, not
        // modal.
        if (!box) return;
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->isModal()};
        box->accept();
    });
    open();
    return seen;
}

TEST(QtApplicationTitle, IsKeptUntilAWindowRegistersAndIsNotTheCaption) {
    QtApplication app;
    auto window = makeMenuWindow();
    app.setTitle("Wait Loading...");
    EXPECT_EQ(app.title(), "Wait Loading...");

    // A title set while there is no window is handed over at this call.
    app.setMainWindow(window->widget());
    EXPECT_EQ(window->widget()->windowTitle(), "Wait Loading...");

    // The caption is set before the new title. The window title then follows setTitle, while
    // caption() still returns its own text.
    window->setCaption("Acme -=Qel=- CD Mendrix");
    app.setTitle("MUTE: -=Qel=- CD Mendrix");
    EXPECT_EQ(window->widget()->windowTitle(), "MUTE: -=Qel=- CD Mendrix");
    EXPECT_EQ(window->caption(), "Acme -=Qel=- CD Mendrix");
}

TEST(QtApplicationBoxes, MessageBoxShowsCaptionTextAndIconWithOk) {
    QtApplication app;
    const SeenBox error = whileBoxOpen(
        [&] { app.messageBox("Can't open file: a.bmp\rfrom INI file: m.ini", "Background file not Found",
                             MessageIcon::Error); });
    EXPECT_EQ(error.title, "Background file not Found");
    // The carriage return in the message is shown as a line feed.
    EXPECT_EQ(error.text, "Can't open file: a.bmp\nfrom INI file: m.ini");
    EXPECT_EQ(error.icon, QMessageBox::Critical);
    EXPECT_EQ(error.buttons, QMessageBox::Ok);
    EXPECT_TRUE(error.modal);

    const SeenBox plain = whileBoxOpen([&] { app.messageBox("Bad bitmap", "Error", MessageIcon::None); });
    EXPECT_EQ(plain.icon, QMessageBox::NoIcon);
}

TEST(QtApplicationBoxes, ErrorBoxIsCaptionedWithTheTitleAndEndsInAFullStop) {
    QtApplication app;
    app.setTitle("Wait Loading...");
    // A full stop is added when the last character sorts above '.', as letters and digits do: '2'
    // is 0x32 and '.' is 0x2E. A final '.' or anything below it, such as '!' at 0x21, is left
    // alone.
    const std::pair<std::string, QString> cases[] = {
        {"'sky' is not a valid integer value", "'sky' is not a valid integer value."},
        {"Error Loading Mask", "Error Loading Mask."},
        {"Already ends.", "Already ends."},
        {"Stops at a bang!", "Stops at a bang!"},  // '!' sorts below '.'
        {"JPEG error #42", "JPEG error #42."},
    };
    for (const auto& [message, shown] : cases) {
        const SeenBox box = whileBoxOpen([&] { app.showError(message); });
        EXPECT_EQ(box.text, shown);
        EXPECT_EQ(box.title, "Wait Loading...");
        EXPECT_EQ(box.icon, QMessageBox::Critical);
    }
}

TEST(QtApplicationIcon, TakesAnIconFileAndRefusesOtherPictures) {
    QtApplication app;
    QTemporaryDir dir;
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QString ico = dir.filePath("menu.ico");
    // The PNG is a readable picture, so its refusal shows that the format is checked and not just
    // whether an image can be decoded.
    const QString png = dir.filePath("menu.png");
    ASSERT_TRUE(picture.save(ico, "ICO"));
    ASSERT_TRUE(picture.save(png, "PNG"));

    app.setIcon(ico.toStdString());
    EXPECT_FALSE(QApplication::windowIcon().isNull());

    for (const QString& bad : {png, dir.filePath("missing.ico")}) {
        try {
            app.setIcon(bad.toStdString());
            // Reached only when setIcon did not throw. The failure is not fatal, so the second
            // path is still tried.
            ADD_FAILURE() << "no error for " << bad.toStdString();
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), "Icon image is not valid");
        }
    }
}

TEST(QtApplicationLoop, TerminationBeforeTheLoopEndsItAtItsFirstTurn) {
    QtApplication app;
    // QCoreApplication::exit() has no effect before exec() starts, so the request has to be
    // remembered until run() can act on it.
    app.terminate();
    EXPECT_TRUE(app.terminated());
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(app.run(), 0);
}

TEST(QtApplicationLoop, TerminationInsideTheLoopEndsIt) {
    QtApplication app;
    bool ranOn = false;
    QTimer::singleShot(0, [&] {
        app.terminate();
        ranOn = true;  // the handler that asked finishes first
    });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(app.run(), 0);
    EXPECT_TRUE(ranOn);
}

TEST(QtApplicationLoop, ClosingTheMainWindowEndsTheLoopWhileOtherWindowsStayUp) {
    QtApplication app;
    auto window = makeMenuWindow();
    QWidget other;
    app.setMainWindow(window->widget());
    window->show();
    // This second window stays visible, so Qt's own rule of quitting when the last window closes
    // does not apply. Closing the main window has to end the loop by itself.
    other.show();
    QTimer::singleShot(0, [&] { window->close(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(app.run(), 0);
}

TEST(QtApplicationLoop, PostedMessagesPassTheHookWhenMessagesAreProcessed) {
    QtApplication app;
    std::vector<AppMessage> seen;
    // The hook receives a reference, so the message is copied into the list for checking later.
    app.setMessageHook([&](AppMessage& m, bool&) { seen.push_back(m); });
    app.postMessage({WM_SYSCOMMAND_, kAbout, 7});
    EXPECT_TRUE(seen.empty());
    app.processMessages();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].message, WM_SYSCOMMAND_);
    EXPECT_EQ(seen[0].wParam, kAbout);
    EXPECT_EQ(seen[0].lParam, 7);
}

// Shows a small window whose menu has an extra item and a separator in front of the built-in
// entries. Messages that reach the hook are collected in `hooked`, and `handleAll` decides whether
// the hook claims them, which holds back the window's own action.
class WindowMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        window->setEvents(&events);
        window->setClientSize(100, 80);
        // The menu is expected to open at this very point.
        window->move({40, 30});
        app.setMainWindow(window->widget());
        app.insertSystemMenuItem(0, "About Qel Mendrix", kAbout, true);
        app.insertSystemMenuSeparator(1);
        app.setMessageHook([this](AppMessage& m, bool& handled) {
            hooked.push_back(m);
            handled = handleAll;
        });
        window->show();
        // Showing the window can itself record events, such as its activation. They are let
        // through and then dropped, so that tests count from zero.
        QApplication::processEvents();
        events.events.clear();
    }

    // sendEvent delivers the key before it returns, so the menu can be inspected on the next line
    // without running the event loop.
    void press(int key, Qt::KeyboardModifiers mods) {
        QKeyEvent e(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(window->widget(), &e);
    }

    // Gives null both when no menu is up and when none of its entries has this text.
    QAction* entry(const QString& text) {
        QMenu* menu = app.windowMenu();
        if (!menu) return nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == text) return a;
        return nullptr;
    }

    void choose(const QString& text) {
        QAction* action = entry(text);
        ASSERT_NE(action, nullptr) << text.toStdString();
        // Triggering the action from code does not close the menu as a real click would, so it is
        // closed by hand. The event loop then delivers the posted command.
        action->trigger();
        app.windowMenu()->close();
        QApplication::processEvents();
    }

    // Members are destroyed in reverse order, so the window goes while the application and the
    // event recorder it was given still exist.
    QtApplication app;
    RecordingEvents events;
    std::unique_ptr<QtMenuWindow> window = makeMenuWindow();
    std::vector<AppMessage> hooked;
    bool handleAll = false;
};

TEST_F(WindowMenuTest, OpensOnItsKeysAtTheWindowsTopLeftWithTheInsertedItemsFirst) {
    const std::pair<int, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Space, Qt::AltModifier}, {Qt::Key_Menu, Qt::NoModifier}, {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& [key, mods] : keys) {
        SCOPED_TRACE(key);
        press(key, mods);
        QMenu* menu = app.windowMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->pos(), QPoint(40, 30));
        const QList<QAction*> actions = menu->actions();
        ASSERT_EQ(actions.size(), 4);
        EXPECT_EQ(actions[0]->text(), "About Qel Mendrix");
        EXPECT_TRUE(actions[1]->isSeparator());
        EXPECT_EQ(actions[2]->text(), "Minimize");
        EXPECT_EQ(actions[3]->text(), "Close");
        EXPECT_EQ(menu->defaultAction(), actions[0]);  // drawn bold
        EXPECT_EQ(menu->activeAction(), actions[0]);   // Enter chooses it
        menu->close();
        // The closed menu needs a turn of the event loop before the next key opens another; after
        // the last round windowMenu() has to be null.
        QApplication::processEvents();
    }
    EXPECT_EQ(events.count("key"), 0);  // the menu keys are not the window's

    // Space without Alt is an ordinary key: it opens no menu and reaches the window's own key
    // handler.
    press(Qt::Key_Space, Qt::NoModifier);
    EXPECT_EQ(app.windowMenu(), nullptr);
    EXPECT_EQ(events.count("key"), 1);
}

TEST_F(WindowMenuTest, ItemsGoWhereTheirPositionSays) {
    // The inserted entries start as About and a separator. Position 0 puts First before them; 99
    // is beyond their end and puts Last after them, but still in front of Minimize and Close.
    app.insertSystemMenuItem(0, "First", 1, false);
    app.insertSystemMenuItem(99, "Last", 2, false);
    press(Qt::Key_Menu, Qt::NoModifier);
    QStringList texts;
    for (QAction* a : app.windowMenu()->actions()) texts << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(texts, (QStringList{"First", "About Qel Mendrix", "-", "Last", "Minimize", "Close"}));
}

TEST_F(WindowMenuTest, ChoosingAnInsertedItemPostsItsCommandToTheHookAndNothingElse) {
    press(Qt::Key_Menu, Qt::NoModifier);
    QAction* about = entry("About Qel Mendrix");
    ASSERT_NE(about, nullptr);
    about->trigger();
    EXPECT_TRUE(hooked.empty());  // posted, not called on the spot
    QApplication::processEvents();

    ASSERT_EQ(hooked.size(), 1u);
    EXPECT_EQ(hooked[0].message, WM_SYSCOMMAND_);
    EXPECT_EQ(hooked[0].wParam, kAbout);
    EXPECT_TRUE(window->widget()->isVisible());
    EXPECT_FALSE(window->widget()->isMinimized());
}

TEST_F(WindowMenuTest, MinimizeAndClosePassTheHookAndThenActUnlessItHandledThem) {
    // The hook claims the message, so the window stays visible although Close was chosen.
    handleAll = true;
    press(Qt::Key_Menu, Qt::NoModifier);
    choose("Close");
    ASSERT_EQ(hooked.size(), 1u);
    EXPECT_EQ(hooked[0].wParam, SC_CLOSE_);
    EXPECT_TRUE(window->widget()->isVisible());

    handleAll = false;
    press(Qt::Key_Menu, Qt::NoModifier);
    choose("Minimize");
    EXPECT_EQ(hooked.back().wParam, SC_MINIMIZE_);
    EXPECT_TRUE(window->widget()->isMinimized());

    // The window is minimized by now, but the key is sent straight to the widget, so the menu
    // still opens.
    press(Qt::Key_Menu, Qt::NoModifier);
    choose("Close");
    EXPECT_EQ(events.count("close"), 1);
    EXPECT_FALSE(window->widget()->isVisible());
}

}  // namespace
}  // namespace mendrix::test
