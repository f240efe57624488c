#pragma once
// Windows: built from their layout property streams by the steps Layout, CreateControls and
// AddMenuHandlers, holding controls registered by name and an optional menu bar whose
// commands reach handlers bound by item name.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/exceptions.h"
#include "ui/menu.h"
#include "ui/properties.h"

class QPoint;
class QRect;
class QWidget;

namespace ui {

class Control;
class MenuBar;
class MenuItem;
class PushButton;
class WindowWidget;

class Window : public PropertyTarget, public std::enable_shared_from_this<Window> {
 public:
  // `class_name` is the full class-name text by which the window is found ("AboutWnd.AboutWnd").
  explicit Window(std::string class_name);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Creates the platform window and runs the building steps; a window whose stream sets
  // Visible is shown once built.
  void Constructor();

  // Building steps, run by Constructor.
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void AddMenuHandlers(Window& window) { (void)window; }

  // Window events. The framework delivers an event only if the class registry says that the
  // window's class implements it.
  virtual void Event_Activate() {}
  virtual void Event_Close() {}
  virtual void Event_EnableMenuItems() {}
  virtual bool Event_KeyDown(std::string_view key) { return (void)key, false; }
  virtual bool Event_MouseDown(std::int64_t x, std::int64_t y) { return (void)x, (void)y, false; }

  // Shows the window, raises it and asks for it to become the active window; a minimised
  // window is first taken back to its normal state.
  void Show();
  void Hide();
  // Closes the window: its Close event runs, and it is no longer open. A one-shot timer of the
  // window that is still counting fires as it would have; its repeating timers stop.
  void Close();
  bool IsVisible() const;
  bool IsClosed() const { return closed_; }

  std::shared_ptr<ui::MenuBar> MenuBar() const { return menu_bar_; }
  void MenuBar(std::shared_ptr<ui::MenuBar> bar);

  // A new control of class C belonging to this window, not yet constructed.
  template <class C>
  std::shared_ptr<C> __New() {
    CheckMainThread();
    auto control = std::make_shared<C>();
    control->owner_ = this;
    return control;
  }
  // Registers a control under its name; the window owns it from then on.
  void _AddControl(std::string_view name, std::shared_ptr<Control> control);
  // The control registered under that name, or nil.
  std::shared_ptr<Control> _ControlByName(std::string_view name) const;

  // Binds a menu handler to an item name.
  void _AddMenuHandler(std::string_view item_name, std::function<bool()> handler);

  const std::string& ClassName() const { return class_name_; }
  // Whether this window's class implements the named event, as the class registry says.
  bool Implements(std::string_view event) const;

  void SetProperty(std::string_view name, const PropertyValue& value) override;
  // The value a stream gave the named property, or nil.
  const PropertyValue* AppliedProperty(std::string_view name) const;

  // The platform window, for the framework's own use (tests find controls through it).
  QWidget* Widget() const;
  // The content area that holds the controls.
  QWidget* ContentWidget() const;

  // Framework internals: the menu cycle and command dispatch.
  void RunEnablingCycle();
  void ChooseMenuItem(MenuItem& item);
  // The control that the standard Edit commands of this window look at and act on: the one with
  // the keyboard focus in the window or, while the menu bar or a menu has it, the one that had
  // it last. Nil when no control has had it.
  std::shared_ptr<Control> EditControl() const;

  // Framework internals: the default button. A window has at most one, the last button whose
  // stream made it default (the button tells its window here); only that one is drawn as
  // default, and Return or Enter in a text field of the window presses it.
  void DefaultButton(PushButton& button, bool is_default);

 private:
  friend class WindowWidget;
  void ApplyGeometry();
  // Where the window goes when its stream leaves the place to the framework (DefaultLocation 0):
  // centred on the screen, unless it would then lie wholly inside another visible window of
  // the program; then beside that window, where the screen has room.
  QPoint DefaultPlace(const QRect& screen) const;
  void RenderMenuBar();
  void FollowMenuChange(MenuItem& item, bool structure);
  void WidgetActivated();
  void WidgetClosed();
  void PressDefaultButton();
  // A closed window that waited for its one-shot timers is let go once none is counting.
  void LetGoOnceTimersHaveFired();
  bool WidgetKeyDown(std::string_view key);
  bool WidgetMouseDown(std::int64_t x, std::int64_t y);
  void FollowFocus(QWidget* now);
  // The control whose widget is, or holds, that widget; nil for any other widget.
  std::shared_ptr<Control> ControlOf(const QWidget* widget) const;

  std::string class_name_;
  WindowWidget* widget_ = nullptr;  // owned by Qt; deleted when the window closes
  QWidget* content_ = nullptr;
  bool built_ = false;
  bool closed_ = false;
  bool placed_ = false;
  std::map<std::string, PropertyValue, std::less<>> applied_;
  std::vector<std::pair<std::string, std::shared_ptr<Control>>> controls_;
  std::weak_ptr<Control> last_focus_;
  std::map<std::string, std::function<bool()>, std::less<>> menu_handlers_;
  std::shared_ptr<ui::MenuBar> menu_bar_;
  int menu_listener_ = 0;
  std::weak_ptr<PushButton> default_button_;
  struct MenuRender;
  std::unique_ptr<MenuRender> menu_render_;
};

// The open window whose class has that full class-name text (a hidden window counts, a closed
// one does not), or nil.
std::shared_ptr<Window> _GetImplicitWindow(std::string_view class_name);
// Every open window, in the order they were built.
std::vector<std::shared_ptr<Window>> OpenWindows();
// The framework's finaliser: forgets every open window without running its events, so that
// the windows and their timers go while the platform is still there.
void _ReleaseOpenWindows();

// The control registered in the window under that name, converted to class C with a type
// test; nil when there is none.
template <class C>
std::shared_ptr<C> ControlByName(const Window& window, std::string_view name) {
  return Cast<C>(window._ControlByName(name));
}

// The first steps of building every control: a new object of class C from the window,
// constructed, and registered under its name.
template <class C>
void CreateControl(Window& window, std::string_view name) {
  std::shared_ptr<C> control = window.__New<C>();
  control->Constructor();
  window._AddControl(name, control);
}

// The entry of that name anywhere in the window's menu bar, converted to class T with a type
// test; nil when the bar has none. A window without a bar raises NilObjectException.
template <class T>
std::shared_ptr<T> MenuItemByName(const Window& window, std::string_view name) {
  return Cast<T>(NotNil(window.MenuBar(), "MenuBar")._Lookup(name));
}

// The shared-instance scheme of every window class: the open window of the class, or else a
// new one, built.
template <class W>
std::shared_ptr<W> SharedWindow(std::string_view class_name) {
  if (auto open = _GetImplicitWindow(class_name)) return Cast<W>(open);
  auto window = std::make_shared<W>();
  window->Constructor();
  return Cast<W>(std::shared_ptr<Window>(window));
}

}  // namespace ui
