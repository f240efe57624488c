#pragma once
// The framework's standard Edit commands on the focused text control (internal to ui/).

#include <optional>
#include <string_view>

namespace ui::detail {

// Whether the Edit item of that name can act on the focused text control now; nothing for a
// name that is not a standard Edit item.
std::optional<bool> StandardEditEnabled(std::string_view item_name);
// Carries the Edit command out on the focused text control; false when the name is no
// standard Edit item or nothing is focused.
bool PerformStandardEdit(std::string_view item_name);

}  // namespace ui::detail
