#pragma once
// The framework's standard Edit commands on a window's text control (internal to ui/). They act
// on the window's edit control (Window::EditControl) when it is a text field or a text area.

#include <optional>
#include <string_view>

namespace ui {
class Window;
}

namespace ui::detail {

// Whether the Edit item of that name can act on the window's text control now; nothing for a
// name that is not a standard Edit item.
std::optional<bool> StandardEditEnabled(const Window& window, std::string_view item_name);
// Carries the Edit command out on the window's text control; false when the name is no
// standard Edit item or the command cannot act now.
bool PerformStandardEdit(const Window& window, std::string_view item_name);
// The window whose chosen menu command is being carried out, while it is; nil otherwise.
const Window* CommandWindow();

}  // namespace ui::detail
