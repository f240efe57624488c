#pragma once
// Menus as a model: entries with a name, a caption and flags, found by name. Each window that
// has a bar renders the model into its own Qt menu bar and follows every change of it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class MenuBar;
class Window;

class MenuItem : public std::enable_shared_from_this<MenuItem> {
 public:
  MenuItem() = default;
  virtual ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  // Gives a new entry the framework's defaults: no name, empty caption and shortcut,
  // enabled, visible, AutoEnabled true.
  void Constructor();

  const std::string& Name() const { return name_; }
  void Name(std::string_view name);
  // The caption. "" is not shown, "-" is a separator, "&" marks a mnemonic.
  const std::string& Value() const { return value_; }
  void Value(std::string_view caption);
  // "Cmd+" and a letter (Ctrl on this platform), or "".
  const std::string& Shortcut() const { return shortcut_; }
  void Shortcut(std::string_view shortcut);
  bool AutoEnabled() const { return auto_enabled_; }
  void AutoEnabled(bool on);
  bool Visible() const { return visible_; }
  void Visible(bool on);
  bool Enabled() const { return enabled_; }
  void Enabled(bool on);
  // Whether Shortcut was ever set (a separator gets no shortcut call).
  bool ShortcutSet() const { return shortcut_set_; }

  // Appends the entry as this entry's last child.
  void AddMenu(const std::shared_ptr<MenuItem>& child);
  // The direct child of that name, or nil.
  std::shared_ptr<MenuItem> Child(std::string_view name) const;
  // The entry of that name anywhere below this one, or nil.
  std::shared_ptr<MenuItem> _Lookup(std::string_view name) const;
  std::int64_t Count() const { return static_cast<std::int64_t>(children_.size()); }
  // The child at a 0-based index, or nil.
  std::shared_ptr<MenuItem> Item(std::int64_t index) const;
  MenuItem* Parent() const { return parent_; }

  // The item's own action, offered a chosen command after the window's and the application's
  // handlers; `window` is the window whose menu bar the item was chosen in. The standard Edit
  // items act here on that window's text control.
  virtual bool Action(const Window& window);
  // The class name, as the framework tells entry kinds apart.
  virtual std::string_view ClassName() const { return "MenuItem"; }

 protected:
  // Tells the bar this entry belongs to that it changed, so that windows showing it follow.
  void Changed(bool structure);

 private:
  friend class MenuBar;
  std::string name_;
  std::string value_;
  std::string shortcut_;
  bool shortcut_set_ = false;
  bool auto_enabled_ = true;
  bool visible_ = true;
  bool enabled_ = true;
  MenuItem* parent_ = nullptr;
  std::vector<std::shared_ptr<MenuItem>> children_;
};

// An item that quits the application when chosen.
class QuitMenuItem : public MenuItem {
 public:
  bool Action(const Window& window) override;
  std::string_view ClassName() const override { return "QuitMenuItem"; }
};

// The application-menu item kind. This platform has no application menu: such an item is not
// shown, but it stays in the model and can be found by name.
class AppleMenuItem : public MenuItem {
 public:
  std::string_view ClassName() const override { return "AppleMenuItem"; }
};

// The root of a menu bar: its children are the top-level menus.
class MenuBar : public MenuItem {
 public:
  std::string_view ClassName() const override { return "MenuBar"; }

  // Windows that show this bar listen here. The listener is called after every change;
  // `structure` tells whether entries were added (a re-render) or only flags changed.
  using Listener = std::function<void(MenuItem& changed, bool structure)>;
  int AddListener(Listener listener);
  void RemoveListener(int id);

 private:
  friend class MenuItem;
  void Notify(MenuItem& changed, bool structure);
  std::vector<std::pair<int, Listener>> listeners_;
  int next_listener_ = 1;
};

// The framework's quit command for a quit item: ends the application with exit code 0.
bool QuitMenuAction(MenuItem& item);

}  // namespace ui
