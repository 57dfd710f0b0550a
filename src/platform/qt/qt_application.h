// The application object on a QApplication: title, icon, termination,
// message boxes, the message hook and the window menu.
#pragma once

#include <functional>
#include <string>

#include <QObject>
#include <QPointer>

#include "platform/application.h"
#include "platform/qt/qt_window_menu.h"

class QMenu;
class QWidget;

namespace mendrix::qt {

// Needs a QApplication that outlives it.
class QtApplication : public QObject, public Application {
public:
    QtApplication();
    ~QtApplication() override;

    void setTitle(const std::string& utf8) override;
    std::string title() const override;
    void setIcon(const std::string& path) override;
    void minimize() override;
    void terminate() override;
    bool terminated() const override;
    void messageBox(const std::string& text, const std::string& caption, MessageIcon icon) override;
    void showError(const std::string& message) override;
    void processMessages() override;
    void sleep(int32_t milliseconds) override;
    void setMessageHook(std::function<void(AppMessage&, bool& handled)> hook) override;
    void insertSystemMenuItem(int position, const std::string& utf8, uint32_t id, bool isDefault) override;
    void insertSystemMenuSeparator(int position) override;
    int32_t screenWidth() const override;
    int32_t screenHeight() const override;
    double frameInterval() const override;

    // The window that carries the title and the window menu, and whose
    // minimising minimises the program.
    void setMainWindow(QWidget* window);
    // Queues a message; the hook sees it when the event loop takes it.
    void postMessage(const AppMessage& message);
    // Runs the event loop until the program ends; returns the exit code.
    int run();

    // The window menu while it is open, otherwise null.
    QMenu* windowMenu() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    void openWindowMenu();
    void dispatch(AppMessage& message);

    std::string title_;
    QPointer<QWidget> mainWindow_;
    QPointer<QMenu> windowMenu_;
    WindowMenuItems menuItems_;
    std::function<void(AppMessage&, bool&)> hook_;
    bool terminated_ = false;
    bool mainWindowClosed_ = false;
    bool running_ = false;
};

}  // namespace mendrix::qt
