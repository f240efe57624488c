#include "windows/menu_table.h"

#include <memory>

#include "ui/exceptions.h"

namespace dolvane {
namespace {

std::shared_ptr<ui::MenuItem> NewEntry(EntryClass entry_class) {
  switch (entry_class) {
    case EntryClass::kQuitMenuItem:
      return std::make_shared<ui::QuitMenuItem>();
    case EntryClass::kAppleMenuItem:
      return std::make_shared<ui::AppleMenuItem>();
    case EntryClass::kMenuItem:
      break;
  }
  return std::make_shared<ui::MenuItem>();
}

// Makes the entry of one row with its properties set, in the order in which the framework
// expects them: Name, AutoEnabled, Value, Visible, then Shortcut unless the row has none.
std::shared_ptr<ui::MenuItem> MakeEntry(const MenuRow& row) {
  auto entry = NewEntry(row.entry_class);
  entry->Constructor();
  entry->Name(row.name);
  entry->AutoEnabled(row.auto_enabled);
  entry->Value(row.caption);
  entry->Visible(true);
  if (row.shortcut) entry->Shortcut(*row.shortcut);
  return entry;
}

}  // namespace

void BuildMenu(ui::MenuBar& bar, std::span<const MenuRow> rows, int menu) {
  std::string_view menu_name;
  for (const MenuRow& row : rows) {
    if (row.menu != menu) continue;
    auto entry = MakeEntry(row);
    if (row.item == 0) {
      menu_name = row.name;
      bar.AddMenu(entry);
    } else {
      ui::NotNil(bar.Child(menu_name), menu_name).AddMenu(entry);
    }
  }
}

}  // namespace dolvane
