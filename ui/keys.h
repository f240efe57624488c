#pragma once
// The text a key press reports to KeyDown handlers (internal to ui/).

#include <optional>
#include <string>

class QKeyEvent;

namespace ui::detail {

// Printable keys give their character; editing keys and control-key combinations give control
// characters (Backspace 8, Tab 9, Return 13, Escape 27, arrows 28 to 31, Delete 127, Home 1,
// End 4, Page Up 11, Page Down 12, Ctrl+V 22). Keys with no text (a modifier alone, function
// keys) give nothing and are not reported.
std::optional<std::string> KeyText(const QKeyEvent& event);

}  // namespace ui::detail
