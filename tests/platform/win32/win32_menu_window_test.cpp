// The menu window and its panel are created in the state the system gives.
#include "platform/win32/win32_menu_window.h"

#include <gtest/gtest.h>

#include "app/form_definitions.h"
#include "platform/win32/win32_application.h"

namespace mendrix::test {
namespace {

TEST(Win32MenuWindow, StartsAsTheFormDefinitionSays) {
    // Differs from the main form in every value, so a window that ignored its definition would
    // fail on one of the two. The panel's bounds are left, top, right and bottom: 100 wide and 50
    // high.
    const FormDefinition elsewhere{{40, 12}, 300, 200, {{5, 6, 105, 56}, true, "Welcome"}};
    win32::Win32Application app;
    for (const FormDefinition& form : {form::kMainForm, elsewhere}) {
        SCOPED_TRACE(form.textPanel.text.data());
        win32::Win32MenuWindow window(app, form);
        EXPECT_EQ(window.position(), form.position);
        EXPECT_EQ(window.clientWidth(), form.clientWidth);
        EXPECT_EQ(window.clientHeight(), form.clientHeight);

        // A cast to a reference throws when the panel is of another type, which fails the test.
        auto& panel = dynamic_cast<win32::Win32RichTextBox&>(window.textPanel());
        EXPECT_EQ(panel.left(), form.textPanel.bounds.left);
        EXPECT_EQ(panel.top(), form.textPanel.bounds.top);
        // GetWindowRect answers in screen coordinates, so only the differences between the edges
        // are compared.
        RECT edge{};
        GetWindowRect(panel.hwnd(), &edge);
        EXPECT_EQ(edge.right - edge.left, form.textPanel.bounds.width());
        EXPECT_EQ(edge.bottom - edge.top, form.textPanel.bounds.height());
        EXPECT_EQ(panel.visible(), form.textPanel.visible);
        EXPECT_EQ(panel.plainText(), form.textPanel.text);
    }
}

}  // namespace
}  // namespace mendrix::test
