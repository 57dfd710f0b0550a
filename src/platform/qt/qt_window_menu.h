// The program's window menu: the items the system inserts, then Minimize
// and Close. A choice is reported as a system command identifier.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QKeyEvent;
class QMenu;
class QWidget;

namespace mendrix::qt {

// Standard system commands of the two fixed entries.
constexpr uint32_t SC_MINIMIZE_ = 0xF020;
constexpr uint32_t SC_CLOSE_ = 0xF060;

class WindowMenuItems {
public:
    // A position outside the list appends.
    void insertItem(int position, const std::string& utf8, uint32_t id, bool isDefault);
    void insertSeparator(int position);

    // A new menu, deleted when it closes; `choose` gets the chosen identifier.
    QMenu* build(QWidget* parent, std::function<void(uint32_t id)> choose) const;

private:
    struct Item {
        bool separator = false;
        std::string text;
        uint32_t id = 0;
        bool isDefault = false;
    };
    void insert(int position, Item item);
    std::vector<Item> items_;
};

// Alt+Space, the Menu key and Shift+F10.
bool isWindowMenuKey(const QKeyEvent& event);

}  // namespace mendrix::qt
