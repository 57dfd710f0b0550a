#include "platform/qt/qt_application.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include "platform/error.h"

namespace mendrix::qt {

namespace {

const QEvent::Type kMessageEvent = QEvent::Type(QEvent::registerEventType());

class MessageEvent : public QEvent {
public:
    explicit MessageEvent(const AppMessage& m) : QEvent(kMessageEvent), message(m) {}
    AppMessage message;
};

// Message texts separate lines with CR.
QString boxText(const std::string& utf8) {
    QString text = QString::fromStdString(utf8);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

QtApplication::QtApplication() { qApp->installEventFilter(this); }

QtApplication::~QtApplication() = default;

void QtApplication::setTitle(const std::string& utf8) {
    title_ = utf8;
    if (mainWindow_) mainWindow_->setWindowTitle(QString::fromStdString(title_));
}

std::string QtApplication::title() const { return title_; }

void QtApplication::setIcon(const std::string& path) {
    // Only an icon file will do, whatever other picture the file may hold.
    QImageReader reader(QString::fromStdString(path), "ico");
    reader.setDecideFormatFromContent(false);
    QIcon icon;
    for (int i = 0, n = reader.imageCount(); i < n; ++i) {
        if (!reader.jumpToImage(i)) break;
        const QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    if (icon.isNull()) throw Error("Icon image is not valid");
    QApplication::setWindowIcon(icon);
}

void QtApplication::minimize() {
    if (mainWindow_) mainWindow_->showMinimized();
}

void QtApplication::terminate() {
    terminated_ = true;
    // Only a running loop can be told to end; run() ends at once otherwise.
    if (running_) QMetaObject::invokeMethod(this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

bool QtApplication::terminated() const { return terminated_; }

void QtApplication::messageBox(const std::string& text, const std::string& caption, MessageIcon icon) {
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QString::fromStdString(caption), boxText(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void QtApplication::showError(const std::string& message) {
    messageBox(ErrorBoxText(message), title_, MessageIcon::Error);
}

void QtApplication::processMessages() { QCoreApplication::processEvents(); }

void QtApplication::sleep(int32_t milliseconds) {
    if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void QtApplication::setMessageHook(std::function<void(AppMessage&, bool& handled)> hook) {
    hook_ = std::move(hook);
}

void QtApplication::insertSystemMenuItem(int position, const std::string& utf8, uint32_t id,
                                         bool isDefault) {
    menuItems_.insertItem(position, utf8, id, isDefault);
}

void QtApplication::insertSystemMenuSeparator(int position) { menuItems_.insertSeparator(position); }

int32_t QtApplication::screenWidth() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int32_t QtApplication::screenHeight() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

double QtApplication::frameInterval() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double rate = screen ? screen->refreshRate() : 0.0;
    return rate > 0.0 ? 1000.0 / rate : 1000.0 / 60.0;
}

void QtApplication::setMainWindow(QWidget* window) {
    mainWindow_ = window;
    // A menu loaded again (--watch) runs its own loop until it closes.
    mainWindowClosed_ = false;
    if (mainWindow_) mainWindow_->setWindowTitle(QString::fromStdString(title_));
}

void QtApplication::postMessage(const AppMessage& message) {
    QCoreApplication::postEvent(this, new MessageEvent(message));
}

int QtApplication::run() {
    running_ = true;
    if (terminated_ || mainWindowClosed_) QMetaObject::invokeMethod(this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    const int code = QCoreApplication::exec();
    running_ = false;
    return code;
}

QMenu* QtApplication::windowMenu() const { return windowMenu_; }

bool QtApplication::eventFilter(QObject* watched, QEvent* event) {
    // The program ends when its main window has closed, whatever other window
    // (a loading screen left up by a loading error) is still there. Closing
    // hides the window once its close handler, slide-out included, is done;
    // the desktop's own hiding on minimise is spontaneous.
    if (event->type() == QEvent::Hide && watched == mainWindow_ && !event->spontaneous()) {
        mainWindowClosed_ = true;
        if (running_) QCoreApplication::exit(0);
    }
    if (event->type() == QEvent::KeyPress && mainWindow_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == mainWindow_ &&
        isWindowMenuKey(*static_cast<QKeyEvent*>(event))) {
        openWindowMenu();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void QtApplication::customEvent(QEvent* event) {
    if (event->type() != kMessageEvent) return;
    dispatch(static_cast<MessageEvent*>(event)->message);
}

void QtApplication::openWindowMenu() {
    if (windowMenu_) windowMenu_->close();
    windowMenu_ = menuItems_.build(mainWindow_, [this](uint32_t id) {
        postMessage(AppMessage{WM_SYSCOMMAND_, id, 0});
    });
    windowMenu_->popup(mainWindow_->geometry().topLeft());
    // Opened from the keyboard, the menu highlights its first entry, so that
    // Enter chooses it as in a system menu.
    const QList<QAction*> actions = windowMenu_->actions();
    if (!actions.isEmpty()) windowMenu_->setActiveAction(actions.first());
}

void QtApplication::dispatch(AppMessage& message) {
    bool handled = false;
    if (hook_) hook_(message, handled);
    if (handled || message.message != WM_SYSCOMMAND_ || !mainWindow_) return;
    // The low four bits of a system command are the system's own.
    switch (message.wParam & 0xFFF0) {
        case SC_MINIMIZE_: minimize(); break;
        case SC_CLOSE_: mainWindow_->close(); break;
        default: break;
    }
}

}  // namespace mendrix::qt
