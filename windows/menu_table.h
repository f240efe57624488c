#pragma once
// Menu bars built from fixed data. Each bar's entries are one table, a row an entry; a bar's
// builder k appends the top-level menu at position k and then its items, each entry set up
// by the same calls in the same order.

#include <optional>
#include <span>
#include <string_view>

#include "ui/menu.h"

namespace dolvane {

// The framework's entry classes that the bars use.
enum class EntryClass { kMenuItem, kQuitMenuItem, kAppleMenuItem };

// The Shortcut column's value for a separator: no shortcut call at all.
inline constexpr std::optional<std::string_view> kNoShortcut = std::nullopt;

struct MenuRow {
  int menu;  // the top-level menu's position in the bar, 0 to 4
  int item;  // 0 for the top-level menu itself, 1 onwards for its items in order
  std::string_view name;
  EntryClass entry_class;
  std::string_view caption;
  std::optional<std::string_view> shortcut;
  bool auto_enabled;
};

// Appends the top-level menu at the given position, then its items, from the rows of that
// menu. Each entry is made and fully set before it is appended; each item goes to the menu
// that Child finds afresh by name, and a menu that is not found raises NilObjectException.
void BuildMenu(ui::MenuBar& bar, std::span<const MenuRow> rows, int menu);

}  // namespace dolvane
