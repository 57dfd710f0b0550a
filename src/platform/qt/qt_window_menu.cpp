/*
 * Keeps a list of menu entries and turns it into a fresh QMenu on request, with the two fixed
 * commands after the inserted ones. Entries inserted later show up in the next menu built, not in
 * one already open.
 */
#include "platform/qt/qt_window_menu.h"

#include <QKeyEvent>
#include <QMenu>

namespace mendrix::qt {

void WindowMenuItems::insertItem(int position, const std::string& utf8, uint32_t id, bool isDefault) {
    insert(position, Item{false, utf8, id, isDefault});
}

void WindowMenuItems::insertSeparator(int position) { insert(position, Item{true, {}, 0, false}); }

void WindowMenuItems::insert(int position, Item item) {
    if (position < 0 || position > int(items_.size())) position = int(items_.size());
    items_.insert(items_.begin() + position, std::move(item));
}

QMenu* WindowMenuItems::build(QWidget* parent, std::function<void(uint32_t id)> choose) const {
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [&](const QString& text, uint32_t id) {
        QAction* action = menu->addAction(text);
        // The lambda copies choose and id because it runs after build() has returned; with menu as
        // context, the connection ends when the menu is deleted.
        QObject::connect(action, &QAction::triggered, menu, [choose, id] { choose(id); });
        return action;
    };
    for (const Item& item : items_) {
        if (item.separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = add(QString::fromStdString(item.text), item.id);
        if (item.isDefault) menu->setDefaultAction(action);
    }
    add(QStringLiteral("Minimize"), SC_MINIMIZE_);
    add(QStringLiteral("Close"), SC_CLOSE_);
    return menu;
}

bool isWindowMenuKey(const QKeyEvent& event) {
    // The keypad flag is masked out so that it can't spoil the exact comparison: Alt+Space counts,
    // Ctrl+Alt+Space doesn't.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    switch (event.key()) {
        case Qt::Key_Space: return mods == Qt::AltModifier;
        case Qt::Key_F10: return mods == Qt::ShiftModifier;
        case Qt::Key_Menu: return true;
        default: return false;
    }
}

}  // namespace mendrix::qt
