/*
 * Makes the Qt windows for callers that know them by their platform interfaces; each is returned
 * as an owning pointer.
 */
#include "platform/qt/qt_ui.h"

#include "platform/qt/qt_application.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_loading_window.h"
#include "platform/qt/qt_menu_window.h"
#include "platform/qt/qt_rich_text_box.h"

namespace mendrix::qt {

std::unique_ptr<MenuWindow> QtUi::createMenuWindow(const FormDefinition& form) {
    auto window = std::make_unique<QtMenuWindow>(
        form, [](QWidget* parent, const TextPanelDefinition& design) -> std::unique_ptr<RichTextBox> {
            return std::make_unique<QtRichTextBox>(parent, design);
        });
    // Done before the return, while window still owns the object; the application gets the widget
    // and the caller the ownership.
    app_.setMainWindow(window->widget());
    return window;
}

std::unique_ptr<LoadingWindow> QtUi::createLoadingWindow() { return std::make_unique<QtLoadingWindow>(); }

std::unique_ptr<DialogWindow> QtUi::createDialog() { return CreateQtDialog(); }

}  // namespace mendrix::qt
