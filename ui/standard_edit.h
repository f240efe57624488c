#pragma once
// The framework's standard Edit commands (internal to ui/): Undo, Cut, Copy, Paste and Clear on
// a text field or a text area. The window decides which control they act on (the one with the
// keyboard focus, or the one that had it last); here is how they act on it.

#include <optional>
#include <string_view>

namespace ui {
class Control;
}

namespace ui::detail {

// Whether the Edit item of that name can act on the control now; nothing for a name that is not
// a standard Edit item. A control that is no text control, or nil, takes none.
std::optional<bool> StandardEditEnabled(Control* control, std::string_view item_name);
// Carries the Edit command out on the control; false when the name is no standard Edit item or
// the command cannot act now.
bool PerformStandardEdit(Control* control, std::string_view item_name);

}  // namespace ui::detail
