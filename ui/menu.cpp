/*
 * Keeps the menu model as a tree in which each entry owns its children by shared pointer and
 * points back to its parent by raw pointer. A change to a name, caption, shortcut, visibility,
 * enabled state or the list of children walks up to the root. If that root is a MenuBar, every
 * listener of the bar is called with the changed entry and whether the structure changed. Setting
 * AutoEnabled notifies no one.
 */
#include "ui/menu.h"

#include <algorithm>

#include "ui/exceptions.h"
#include "ui/runtime.h"
#include "ui/standard_edit.h"
#include "ui/window.h"

namespace ui {

MenuItem::~MenuItem() {
  // Children can outlive this entry through other shared pointers; clearing their back pointers
  // keeps them from reaching a destroyed parent.
  for (auto& child : children_) child->parent_ = nullptr;
}

void MenuItem::Constructor() {
  CheckMainThread();
  name_.clear();
  value_.clear();
  shortcut_.clear();
  shortcut_set_ = false;
  auto_enabled_ = true;
  visible_ = true;
  enabled_ = true;
}

void MenuItem::Name(std::string_view name) {
  CheckMainThread();
  name_ = name;
  Changed(false);
}
void MenuItem::Value(std::string_view caption) {
  CheckMainThread();
  value_ = caption;
  Changed(false);
}
void MenuItem::Shortcut(std::string_view shortcut) {
  CheckMainThread();
  shortcut_ = shortcut;
  shortcut_set_ = true;
  Changed(false);
}
void MenuItem::AutoEnabled(bool on) {
  CheckMainThread();
  auto_enabled_ = on;
}
void MenuItem::Visible(bool on) {
  CheckMainThread();
  visible_ = on;
  Changed(false);
}
void MenuItem::Enabled(bool on) {
  CheckMainThread();
  if (enabled_ == on) return;
  enabled_ = on;
  Changed(false);
}

void MenuItem::AddMenu(const std::shared_ptr<MenuItem>& child) {
  CheckMainThread();
  NotNil(child, "AddMenu");
  if (child->parent_) throw InvalidArgumentException("menu entry already has a parent");
  // Walks from this entry up to the root, because adding one of this entry's ancestors, or the
  // entry itself, would make a cycle.
  for (const MenuItem* up = this; up; up = up->parent_)
    if (up == child.get()) throw InvalidArgumentException("menu entry cannot hold itself");
  child->parent_ = this;
  children_.push_back(child);
  Changed(true);
}

std::shared_ptr<MenuItem> MenuItem::Child(std::string_view name) const {
  CheckMainThread();
  auto found = std::find_if(children_.begin(), children_.end(),
                            [&](const auto& child) { return child->name_ == name; });
  return found == children_.end() ? nullptr : *found;
}

std::shared_ptr<MenuItem> MenuItem::_Lookup(std::string_view name) const {
  CheckMainThread();
  for (const auto& child : children_) {
    if (child->name_ == name) return child;
    // Searches depth first in child order, so a name found in an earlier child's subtree wins over
    // a later direct child of the same name.
    if (auto below = child->_Lookup(name)) return below;
  }
  return nullptr;
}

std::shared_ptr<MenuItem> MenuItem::Item(std::int64_t index) const {
  CheckMainThread();
  if (index < 0 || index >= Count()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

bool MenuItem::Action(const Window& window) {
  return detail::PerformStandardEdit(window.EditControl().get(), name_);
}

void MenuItem::Changed(bool structure) {
  MenuItem* root = this;
  while (root->parent_) root = root->parent_;
  // An entry that is not yet under a MenuBar, such as a menu built before it is added, notifies
  // nothing.
  if (auto* bar = dynamic_cast<MenuBar*>(root)) bar->Notify(*this, structure);
}

bool QuitMenuItem::Action(const Window& window) {
  (void)window;
  return QuitMenuAction(*this);
}

bool QuitMenuAction(MenuItem& item) {
  (void)item;
  Quit(0);
  return true;
}

int MenuBar::AddListener(Listener listener) {
  listeners_.emplace_back(next_listener_, std::move(listener));
  // Ids start at 1 and are never reused.
  return next_listener_++;
}

void MenuBar::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void MenuBar::Notify(MenuItem& changed, bool structure) {
  // A listener may remove itself (its window closing); walk a copy.
  auto listeners = listeners_;
  for (auto& [id, listener] : listeners) listener(changed, structure);
}

}  // namespace ui
