// The controls: their base classes, the push button, the label, the canvas and the timer, and
// the binding of handlers to their events. The text controls are in text_controls.cpp, and the
// standard Edit commands that act on them in standard_edit.cpp.
#include "ui/controls.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <limits>

#include "ui/control_support.h"
#include "ui/picture.h"
#include "ui/runtime.h"
#include "ui/window.h"

namespace ui {

// ---------------------------------------------------------------------------------------------
// Delegates and events

void RuntimeAddEventHandler(Control& control, std::string_view event, const Delegate& handler) {
  // Looks the event up among the class's EventSpec entries, then requires both the signature text
  // and the dynamic type of the stored function to match. The type check is what lets Handler<F>
  // later any_cast to F without getting null for a bound event.
  CheckMainThread();
  const auto events = control.Events();
  auto spec = std::find_if(events.begin(), events.end(),
                           [&](const EventSpec& candidate) { return candidate.name == event; });
  if (spec == events.end())
    throw InvalidArgumentException(std::string(control.ClassName()) + " has no event " +
                                   std::string(event));
  if (spec->signature != handler.signature || handler.function.type() != *spec->type)
    throw IllegalCastException("handler " + handler.signature + " does not fit " +
                               std::string(spec->signature));
  // Binding the same event again replaces the earlier handler.
  control.handlers_.insert_or_assign(std::string(event), handler.function);
}

// ---------------------------------------------------------------------------------------------
// Control

Control::~Control() = default;

void Control::SetProperty(std::string_view name, const PropertyValue& value) {
  CheckMainThread();
  // Apply walks the class chain, and only a name that no class claims is reported as unknown. The
  // value is recorded only after Apply returns, so an entry rejected by a type check leaves
  // nothing in applied_.
  if (!Apply(name, value)) detail::UnknownProperty(ClassName(), name);
  applied_.insert_or_assign(std::string(name), value);
}

const PropertyValue* Control::AppliedProperty(std::string_view name) const {
  // The returned pointer points into applied_: a later set of the same name changes what it points
  // to.
  auto found = applied_.find(name);
  return found == applied_.end() ? nullptr : &found->second;
}

void Control::SetName(std::string_view name) { name_ = name; }

bool Control::Apply(std::string_view name, const PropertyValue& value) {
  if (name == "Name") {
    SetName(Expect<std::string_view>(value, name));
    return true;
  }
  if (name == "Index") {
    // Index takes NoIndex or an integer and only type-checks it; the value is kept only among the
    // applied values.
    if (!std::holds_alternative<NoIndex>(value)) Expect<std::int64_t>(value, name);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// RectControl

struct RectControl::State {
  // QPointer becomes null when the window's widget tree deletes this widget, so Widget() returns
  // null rather than a dangling pointer.
  QPointer<QWidget> widget;
  // The rectangle as laid out. Anchor derives the real geometry from it plus the window's growth.
  int left = 0, top = 0, width = 0, height = 0;
  // By default only the top and left edges are locked, so a growing window leaves the control
  // where it is.
  bool lock_left = true, lock_top = true, lock_right = false, lock_bottom = false;
  // "System" is a marker that ApplyFont reads, not a family name.
  QString font_name = "System";
  // 0 keeps the application font's size.
  double font_size = 0;
  bool bold = false, italic = false, underline = false;
  // An unset color leaves the palette's roles as they are.
  std::optional<QColor> text_color, background_color;
  bool tab_stop = true;
};

RectControl::RectControl() = default;

RectControl::~RectControl() {
  // The window's platform widget owns the control's widget; a control that outlives its
  // window finds it gone.
}

void RectControl::Constructor() {
  CheckMainThread();
  // Needs owner_ and the window's content widget. state_ is created here, so until Constructor
  // runs Widget() is null and RectControl::Apply fails its NotNil check.
  Window& owner = NotNil(owner_, "control without a window");
  state_ = std::make_unique<State>();
  state_->widget = CreateWidget(&NotNil(owner.ContentWidget(), "window not built"));
  state_->widget->show();
}

QWidget* RectControl::Widget() const { return state_ ? state_->widget.data() : nullptr; }

void RectControl::SetFocus() {
  CheckMainThread();
  NotNil(Widget(), "SetFocus").setFocus(Qt::OtherFocusReason);
}

void RectControl::SetName(std::string_view name) {
  Control::SetName(name);
  if (QWidget* widget = Widget()) {
    widget->setObjectName(FromUtf8(name));
    widget->setAccessibleName(FromUtf8(name));
  }
}

void RectControl::Anchor(int grow_x, int grow_y) {
  QWidget* widget = Widget();
  if (!widget) return;
  int x = state_->left, y = state_->top, w = state_->width, h = state_->height;
  // Both horizontal edges locked stretches the control, right only moves it, and otherwise it
  // stays. E.g. left 10, width 100, window grown by 30: right-only gives x 40 and width 100; left
  // and right give x 10 and width 130.
  if (state_->lock_left && state_->lock_right)
    w += grow_x;
  else if (state_->lock_right)
    x += grow_x;
  if (state_->lock_top && state_->lock_bottom)
    h += grow_y;
  else if (state_->lock_bottom)
    y += grow_y;
  // A shrinking window can drive a stretched size below zero, so sizes are clamped at 0.
  widget->setGeometry(x, y, std::max(w, 0), std::max(h, 0));
}

void RectControl::ApplyFont() {
  QWidget* widget = Widget();
  if (!widget) return;
  // The font is rebuilt from the application font and state_ on every call, rather than from the
  // widget's current font.
  QFont font = QApplication::font();
  // The layouts were drawn for the macOS system font, which is narrower than the usual sans
  // fonts here (DejaVu Sans, which tools/deps installs, is 207 px wide for "Inverted Covariance
  // Matrix (V x V)" at 12 px, its label 200): a slight horizontal condensing keeps the captions
  // within their stored widths.
  if (state_->font_name == "System") font.setStretch(94);
  if (state_->font_name == "Courier") {
    // Courier takes the platform's fixed-width font, which replaces the whole font, the stretch
    // above included.
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  } else if (state_->font_name != "System" && !state_->font_name.isEmpty()) {
    font.setFamily(state_->font_name);
    if (state_->font_name == "Times") font.setStyleHint(QFont::Serif);
  }
  // Sizes are pixel sizes, so that text fits the stored rectangles at any resolution.
  if (state_->font_size > 0) font.setPixelSize(std::max(1, int(state_->font_size + 0.5)));
  font.setBold(state_->bold);
  font.setItalic(state_->italic);
  font.setUnderline(state_->underline);
  widget->setFont(font);
}

void RectControl::ApplyColors() {
  QWidget* widget = Widget();
  if (!widget) return;
  QPalette palette = widget->palette();
  if (state_->text_color) {
    // The text color is set on all three text roles, so it shows whichever of them the widget
    // draws with.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(role, *state_->text_color);
  }
  // Only Base takes the background color.
  if (state_->background_color) palette.setColor(QPalette::Base, *state_->background_color);
  widget->setPalette(palette);
}

bool RectControl::Apply(std::string_view name, const PropertyValue& value) {
  QWidget* widget = &NotNil(Widget(), "control not constructed");
  // Clamps the integer to Qt's widget size limit and places the widget again with no growth, so
  // each geometry entry shows at once.
  auto place = [&](int State::*field) {
    state_.get()->*field = int(std::clamp<std::int64_t>(Expect<std::int64_t>(value, name),
                                                        -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    Anchor(0, 0);
    return true;
  };
  // Only records the flag; it takes effect at the next Anchor.
  auto lock = [&](bool State::*field) {
    state_.get()->*field = Expect<bool>(value, name);
    return true;
  };
  if (name == "Left") return place(&State::left);
  if (name == "Top") return place(&State::top);
  if (name == "Width") return place(&State::width);
  if (name == "Height") return place(&State::height);
  if (name == "LockLeft") return lock(&State::lock_left);
  if (name == "LockTop") return lock(&State::lock_top);
  if (name == "LockRight") return lock(&State::lock_right);
  if (name == "LockBottom") return lock(&State::lock_bottom);
  if (name == "Enabled") return widget->setEnabled(Expect<bool>(value, name)), true;
  if (name == "Visible") return widget->setVisible(Expect<bool>(value, name)), true;
  if (name == "Tooltip") return widget->setToolTip(ExpectText(value, name)), true;
  if (name == "TabStop") {
    state_->tab_stop = Expect<bool>(value, name);
    // A widget created with NoFocus stays out of focus. Other widgets switch between tab-and-click
    // focus and click-only focus.
    if (widget->focusPolicy() != Qt::NoFocus)
      widget->setFocusPolicy(state_->tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
    return true;
  }
  if (name == "FontName") return state_->font_name = ExpectText(value, name), ApplyFont(), true;
  if (name == "FontSize") {
    // Any number type is taken; a value that is not a number goes to Expect<float>, which raises
    // the usual type error.
    if (!IsNumber(value)) Expect<float>(value, name);
    // Converts whichever arithmetic alternative the value holds to double.
    state_->font_size = std::visit(
        [](auto v) -> double {
          if constexpr (std::is_arithmetic_v<decltype(v)>) return double(v);
          return 0;
        },
        value);
    return ApplyFont(), true;
  }
  if (name == "Bold") return state_->bold = Expect<bool>(value, name), ApplyFont(), true;
  if (name == "Italic") return state_->italic = Expect<bool>(value, name), ApplyFont(), true;
  if (name == "Underline") return state_->underline = Expect<bool>(value, name), ApplyFont(), true;
  if (name == "TextColor")
    return state_->text_color = detail::ToQColor(Expect<Color>(value, name)), ApplyColors(), true;
  if (name == "BackgroundColor")
    return state_->background_color = detail::ToQColor(Expect<Color>(value, name)), ApplyColors(),
           true;
  // FontUnit and the tab indices are only type-checked. ApplyFont treats every size as pixels.
  if (name == "FontUnit") return Expect<FontUnit>(value, name), true;
  if (name == "TabIndex" || name == "TabPanelIndex") return Expect<std::int64_t>(value, name), true;
  // Only styles that draw a focus ring around a focused control read this attribute.
  if (name == "AllowFocusRing")
    return widget->setAttribute(Qt::WA_MacShowFocusRect, Expect<bool>(value, name)), true;
  if (Accept<bool>(name, value, {"AllowAutoDeactivate", "Transparent"})) return true;
  if (Accept<std::string_view>(name, value, {"InitialParent", "DataSource", "DataField"}))
    return true;
  // Names this class does not take fall through to Control::Apply, so Name and Index work on every
  // RectControl.
  return Control::Apply(name, value);
}

// ---------------------------------------------------------------------------------------------
// PushButton

QWidget* PushButton::CreateWidget(QWidget* parent) {
  auto* button = new QPushButton(parent);
  // With auto-default off, focus alone never makes a button the default; only the Default
  // property, through the window, does.
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(button, &QPushButton::clicked, button, [self = WeakControl(*this)] {
    // The locked pointer keeps the control, and the handlers_ entry the handler points into, alive
    // while the handler runs.
    const std::shared_ptr<PushButton> control = self.lock();
    if (const auto* handler = control ? control->Handler<ActionHandler>("Action") : nullptr)
      RunHandler([&] { (*handler)(*control); });
  });
  return button;
}

void PushButton::Push() {
  CheckMainThread();
  auto& button = static_cast<QPushButton&>(NotNil(Widget(), "PushButton"));
  // Qt's click presses a hidden button too.
  if (button.isVisible()) button.click();
}

void PushButton::ShowAsDefault(bool on) {
  // Does nothing before the widget is created or after it is deleted.
  if (auto* button = static_cast<QPushButton*>(Widget())) button->setDefault(on);
}

std::span<const EventSpec> PushButton::Events() const {
  // RuntimeAddEventHandler accepts a delegate only if its signature text equals this text exactly.
  static constexpr EventSpec events[] = {{"Action", "( PushButton )", &typeid(ActionHandler)}};
  return events;
}

bool PushButton::Apply(std::string_view name, const PropertyValue& value) {
  auto& button = static_cast<QPushButton&>(*Widget());
  if (name == "Caption") return button.setText(ExpectText(value, name)), true;
  if (name == "Default")
    return NotNil(owner_).DefaultButton(*this, Expect<bool>(value, name)), true;
  if (name == "TabStop") {
    // A button out of the focus chain does not take the focus from the text it acts on.
    Expect<bool>(value, name);
    // Expect has confirmed that the value holds a bool, so std::get cannot throw. Unlike
    // RectControl's TabStop, false here takes the button out of focus entirely.
    button.setFocusPolicy(std::get<bool>(value) ? Qt::StrongFocus : Qt::NoFocus);
    return true;
  }
  if (Accept<bool>(name, value, {"Cancel"})) return true;
  if (Accept<std::int64_t>(name, value, {"MacButtonStyle"})) return true;
  return RectControl::Apply(name, value);
}

// ---------------------------------------------------------------------------------------------
// Label

QWidget* Label::CreateWidget(QWidget* parent) {
  auto* label = new QLabel(parent);
  // NoFocus keeps labels out of the focus chain. Plain text shows markup characters in captions as
  // they are.
  label->setFocusPolicy(Qt::NoFocus);
  label->setTextFormat(Qt::PlainText);
  return label;
}

std::string Label::Text() const {
  CheckMainThread();
  // toStdString gives UTF-8, the counterpart of FromUtf8 in the setter.
  return static_cast<QLabel&>(NotNil(Widget(), "Label")).text().toStdString();
}

void Label::Text(std::string_view text) {
  CheckMainThread();
  static_cast<QLabel&>(NotNil(Widget(), "Label")).setText(FromUtf8(text));
}

std::span<const EventSpec> Label::Events() const { return {}; }

bool Label::Apply(std::string_view name, const PropertyValue& value) {
  auto& label = static_cast<QLabel&>(*Widget());
  if (name == "Value") return label.setText(ExpectText(value, name)), true;
  if (name == "Multiline") return label.setWordWrap(Expect<bool>(value, name)), true;
  if (name == "TextAlignment")
    return label.setAlignment(FieldAlignment(Expect<std::int64_t>(value, name)) | Qt::AlignTop),
           true;
  if (name == "Selectable")
    return label.setTextInteractionFlags(Expect<bool>(value, name) ? Qt::TextSelectableByMouse
                                                                   : Qt::NoTextInteraction),
           true;
  // Only type-checked: a label never takes the focus.
  if (name == "TabStop") return Expect<bool>(value, name), true;
  return RectControl::Apply(name, value);
}

// ---------------------------------------------------------------------------------------------
// Canvas

class Canvas::Widget : public QWidget {
 public:
  Widget(Canvas& owner, QWidget* parent) : QWidget(parent), owner_(WeakControl(owner)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    // Without a live control or a backdrop nothing is drawn. The backdrop is drawn at its own size
    // from the top-left corner, unscaled.
    const std::shared_ptr<Canvas> owner = owner_.lock();
    if (auto picture = owner ? owner->Backdrop() : nullptr)
      QPainter(this).drawImage(QPoint(0, 0), picture->Image());
  }
  void mousePressEvent(QMouseEvent* event) override {
    const std::shared_ptr<Canvas> owner = owner_.lock();
    const auto* handler = owner ? owner->Handler<MouseDownHandler>("MouseDown") : nullptr;
    if (!handler) return event->ignore();  // the click goes on to the window
    bool handled = false;
    // The press position in the canvas's own coordinates.
    const QPoint at = event->position().toPoint();
    RunHandler([&] { handled = (*handler)(*owner, at.x(), at.y()); });
    // A handler that returns false lets the press go on to the parent as well.
    if (!handled) event->ignore();
  }
  void enterEvent(QEnterEvent*) override { Notify("MouseEnter"); }
  void leaveEvent(QEvent*) override { Notify("MouseExit"); }

 private:
  // MouseEnter and MouseExit share this path and differ only in the event name looked up.
  void Notify(std::string_view event) {
    const std::shared_ptr<Canvas> owner = owner_.lock();
    if (const auto* handler = owner ? owner->Handler<MouseHandler>(event) : nullptr)
      RunHandler([&] { (*handler)(*owner); });
  }
  std::weak_ptr<Canvas> owner_;
};

Canvas::~Canvas() = default;

QWidget* Canvas::CreateWidget(QWidget* parent) {
  auto* canvas = new Widget(*this, parent);
  // A canvas takes no focus until AllowFocus asks for it.
  canvas->setFocusPolicy(Qt::NoFocus);
  return canvas;
}

void Canvas::Backdrop(std::shared_ptr<Picture> picture) {
  CheckMainThread();
  backdrop_ = std::move(picture);
  // The member function is named through RectControl, because the nested class Widget hides it in
  // Canvas's scope.
  if (QWidget* widget = RectControl::Widget()) widget->update();
}

std::span<const EventSpec> Canvas::Events() const {
  static constexpr EventSpec events[] = {
      {"MouseDown", "( Canvas, Integer, Integer ) as Boolean", &typeid(MouseDownHandler)},
      {"MouseEnter", "( Canvas )", &typeid(MouseHandler)},
      {"MouseExit", "( Canvas )", &typeid(MouseHandler)},
  };
  return events;
}

bool Canvas::Apply(std::string_view name, const PropertyValue& value) {
  // Needs a constructed canvas; the pointer is dereferenced unchecked.
  QWidget& canvas = *RectControl::Widget();
  if (name == "AllowFocus") {
    canvas.setFocusPolicy(Expect<bool>(value, name) ? Qt::StrongFocus : Qt::NoFocus);
    return true;
  }
  // Type-checked only; AllowFocus alone decides whether a canvas takes the focus.
  if (name == "TabStop") return Expect<bool>(value, name), true;
  if (Accept<bool>(name, value, {"AllowTabs", "DoubleBuffer"})) return true;
  return RectControl::Apply(name, value);
}

// ---------------------------------------------------------------------------------------------
// Timer

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
  // A precise timer tries to keep millisecond accuracy.
  timer_->setTimerType(Qt::PreciseTimer);
  // The lambda captures this unguarded. The QTimer is owned by timer_ and destroyed with the
  // Timer, so it cannot fire afterwards.
  QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { Fire(); });
}

Timer::~Timer() = default;

void Timer::Period(std::int64_t milliseconds) {
  CheckMainThread();
  // A negative period becomes 0. Arming again restarts the count.
  period_ = std::max<std::int64_t>(milliseconds, 0);
  Arm();
}

void Timer::RunMode(std::int64_t mode) {
  CheckMainThread();
  run_mode_ = mode;
  Arm();
}

bool Timer::IsArmed() const { return timer_->isActive(); }

void Timer::Arm() {
  // Stopping first means every call restarts the count from zero. Only RunMode 1 and 2 start the
  // timer; any other value leaves it stopped.
  timer_->stop();
  if (run_mode_ != 1 && run_mode_ != 2) return;
  timer_->setSingleShot(run_mode_ == 1);
  // A period beyond the int range is capped to fit QTimer's int milliseconds.
  timer_->start(int(std::min<std::int64_t>(period_, std::numeric_limits<int>::max())));
}

void Timer::Fire() {
  CheckMainThread();
  // A single-shot timer is off once it has fired.
  if (run_mode_ == 1) {
    run_mode_ = 0;
    timer_->stop();
  }
  // Also fires when called directly while the timer is off.
  if (const auto* handler = Handler<ActionHandler>("Action")) {
    // Keeps the timer alive if the handler drops the last other reference to it. It requires the
    // Timer to be owned by a shared_ptr.
    auto keep = shared_from_this();
    RunHandler([&] { (*handler)(*this); });
  }
}

std::span<const EventSpec> Timer::Events() const {
  static constexpr EventSpec events[] = {{"Action", "( Timer )", &typeid(ActionHandler)}};
  return events;
}

bool Timer::Apply(std::string_view name, const PropertyValue& value) {
  // Goes through the public setters, so a stream entry arms the timer just as a call does.
  if (name == "Period") return Period(Expect<std::int64_t>(value, name)), true;
  if (name == "RunMode") return RunMode(Expect<std::int64_t>(value, name)), true;
  return Control::Apply(name, value);
}

}  // namespace ui
