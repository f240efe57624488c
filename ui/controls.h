#pragma once
// Controls: created through their window, registered under a name, given their layout stream,
// and bound to the window's handlers by event name.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "ui/exceptions.h"
#include "ui/properties.h"

class QWidget;
class QTimer;

namespace ui {

class Window;
class Picture;
class Graphics;
class StyledTextPrinter;

// A handler made from a window's method: the function and the signature text it was made for.
struct Delegate {
  std::string signature;
  std::any function;  // a std::function of the method's own type
};

template <class Target, class R, class... Args>
Delegate RuntimeCreateDelegate(Target* target, R (Target::*method)(Args...),
                               std::string_view signature) {
  NotNil(target);
  std::function<R(Args...)> call = [target, method](Args... args) -> R {
    return (target->*method)(std::forward<Args>(args)...);
  };
  return Delegate{std::string(signature), std::move(call)};
}

class Control;
// Registers the delegate as the handler of the control's event of that name. An event the
// control's class does not have, or a delegate of another signature, is an error.
void RuntimeAddEventHandler(Control& control, std::string_view event, const Delegate& handler);

// An event a control class offers, with the signature text its handler must have and the
// function type a delegate of that signature holds.
struct EventSpec {
  std::string_view name;
  std::string_view signature;
  const std::type_info* type;
};

class Control : public PropertyTarget, public std::enable_shared_from_this<Control> {
 public:
  ~Control() override;
  const std::string& Name() const { return name_; }
  // The window the control belongs to.
  Window* Owner() const { return owner_; }

  // Applies one stream entry; a name the class does not have, or a value of the wrong type,
  // raises InvalidArgumentException.
  void SetProperty(std::string_view name, const PropertyValue& value) final;
  // The value a stream gave the named property, or nil.
  const PropertyValue* AppliedProperty(std::string_view name) const;

  virtual std::string_view ClassName() const = 0;
  virtual std::span<const EventSpec> Events() const = 0;

 protected:
  Control() = default;
  friend class Window;
  friend void RuntimeAddEventHandler(Control&, std::string_view, const Delegate&);

  // Sets the name under which the control is registered and found.
  virtual void SetName(std::string_view name);
  // The handler bound to the event, as the function type F, or nil.
  template <class F>
  const F* Handler(std::string_view event) const {
    auto found = handlers_.find(event);
    return found == handlers_.end() ? nullptr : std::any_cast<F>(&found->second);
  }
  // Applies the property if the class has it; false if it does not. Each class handles its
  // own and passes the rest to its base.
  virtual bool Apply(std::string_view name, const PropertyValue& value);

  Window* owner_ = nullptr;

 private:
  std::string name_;
  std::map<std::string, PropertyValue, std::less<>> applied_;
  std::map<std::string, std::any, std::less<>> handlers_;
};

// A control with a place in its window.
class RectControl : public Control {
 public:
  // Out of line, where State is complete, so that subclasses without constructors of their
  // own (PushButton, Label, Canvas) can be made from their windows.
  RectControl();
  ~RectControl() override;
  // Creates the platform widget in the owner's content area with the framework's defaults.
  void Constructor();
  // Gives the control the keyboard focus.
  void SetFocus();

  QWidget* Widget() const;

 protected:
  virtual QWidget* CreateWidget(QWidget* parent) = 0;
  void SetName(std::string_view name) override;
  bool Apply(std::string_view name, const PropertyValue& value) override;

 private:
  friend class Window;
  // Places the widget at its stored rectangle, its locked edges following a window that has
  // grown by (grow_x, grow_y) since it was laid out.
  void Anchor(int grow_x, int grow_y);
  void ApplyFont();
  void ApplyColors();
  struct State;
  std::unique_ptr<State> state_;
};

class TextField : public RectControl {
 public:
  TextField();
  ~TextField() override;
  // The whole text. A text field holds one line: a set text keeps what stands before its first
  // line break.
  std::string Text() const;
  void Text(std::string_view text);
  // Pastes the clipboard's text in place of the selection as the user's paste does: cut to fit
  // the field before it goes in, and one undo step.
  void Paste();

  std::string_view ClassName() const override { return "TextField"; }
  std::span<const EventSpec> Events() const override;

  // KeyDown: ( TextField, String ) as Boolean. True discards the key.
  using KeyDownHandler = std::function<bool(TextField&, std::string_view)>;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;
  bool Apply(std::string_view name, const PropertyValue& value) override;

 private:
  friend class Window;
  class Widget;
  // Return or Enter that the KeyDown handler let pass: the window presses its default button.
  std::function<void()> on_return_;
};

class TextArea : public RectControl {
 public:
  TextArea();
  ~TextArea() override;
  // The whole text, its lines ended by CR. Setting accepts CR, LF and CRLF.
  std::string Text() const;
  void Text(std::string_view text);
  // Adds text at the end without touching what is there: the same text as a set of the whole,
  // without laying the whole text out again.
  void AppendText(std::string_view text);

  // A printer that lays the area's text out `width` units wide for the page surface.
  std::shared_ptr<StyledTextPrinter> styledTextPrinter(Graphics& surface, std::int64_t width);

  std::string_view ClassName() const override { return "TextArea"; }
  std::span<const EventSpec> Events() const override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;
  bool Apply(std::string_view name, const PropertyValue& value) override;

 private:
  class Widget;
};

class PushButton : public RectControl {
 public:
  std::string_view ClassName() const override { return "PushButton"; }
  std::span<const EventSpec> Events() const override;
  // Action: ( PushButton ).
  using ActionHandler = std::function<void(PushButton&)>;
  // Presses the button as a click does: a hidden or disabled button is not pressed.
  void Push();

 protected:
  QWidget* CreateWidget(QWidget* parent) override;
  bool Apply(std::string_view name, const PropertyValue& value) override;

 private:
  friend class Window;
  // Draws the button as its window's default button, or as an ordinary one.
  void ShowAsDefault(bool on);
};

class Label : public RectControl {
 public:
  std::string Text() const;
  void Text(std::string_view text);
  std::string_view ClassName() const override { return "Label"; }
  std::span<const EventSpec> Events() const override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;
  bool Apply(std::string_view name, const PropertyValue& value) override;
};

class Canvas : public RectControl {
 public:
  ~Canvas() override;
  std::shared_ptr<Picture> Backdrop() const { return backdrop_; }
  void Backdrop(std::shared_ptr<Picture> picture);
  std::string_view ClassName() const override { return "Canvas"; }
  std::span<const EventSpec> Events() const override;

  // MouseDown: ( Canvas, Integer, Integer ) as Boolean; MouseEnter, MouseExit: ( Canvas ).
  using MouseDownHandler = std::function<bool(Canvas&, std::int64_t, std::int64_t)>;
  using MouseHandler = std::function<void(Canvas&)>;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;
  bool Apply(std::string_view name, const PropertyValue& value) override;

 private:
  class Widget;
  std::shared_ptr<Picture> backdrop_;
};

// A non-visual control that fires its Action event after Period milliseconds: once
// (RunMode 1) or repeatedly (RunMode 2); RunMode 0 is off. Setting either arms it anew.
class Timer : public Control {
 public:
  Timer();
  ~Timer() override;
  // A window-placed timer needs nothing more than its creation.
  void Constructor() {}

  std::int64_t Period() const { return period_; }
  void Period(std::int64_t milliseconds);
  std::int64_t RunMode() const { return run_mode_; }
  void RunMode(std::int64_t mode);
  bool IsArmed() const;
  // Fires now, as if the period had just run out.
  void Fire();
  // The platform timer that counts the period, as it was last armed.
  const QTimer& PlatformTimer() const { return *timer_; }

  std::string_view ClassName() const override { return "Timer"; }
  std::span<const EventSpec> Events() const override;
  // Action: ( Timer ).
  using ActionHandler = std::function<void(Timer&)>;

 protected:
  bool Apply(std::string_view name, const PropertyValue& value) override;

 private:
  void Arm();
  std::int64_t period_ = 1000;
  std::int64_t run_mode_ = 0;
  std::unique_ptr<QTimer> timer_;
};

}  // namespace ui
