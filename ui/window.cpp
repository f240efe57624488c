#include "ui/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <map>

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/keys.h"
#include "ui/menu.h"
#include "ui/property_values.h"
#include "ui/runtime.h"
#include "ui/standard_edit.h"

namespace ui {

using detail::Expect;

namespace {

// Never destroyed: when the platform ends the process itself (the display went away), exit
// runs after Qt has torn down its own state, and the windows' widgets cannot go then.
std::vector<std::shared_ptr<Window>>& OpenList() {
  static auto* windows = new std::vector<std::shared_ptr<Window>>;
  return *windows;
}

// Windows closed while a one-shot timer of theirs was still counting: each is kept, without its
// platform window, until that timer has fired, so that the timer's handler finds its window.
std::vector<std::shared_ptr<Window>>& WaitingForTimers() {
  static auto* windows = new std::vector<std::shared_ptr<Window>>;
  return *windows;
}

// Once no window is shown and no closed window waits for its timer, nothing can bring a window
// back: the program ends, with 0. Only a running event loop ends; a program still starting, or
// a test driving windows without a loop, goes on.
void EndWhenNothingCanShowAWindow() {
  if (QThread::currentThread()->loopLevel() == 0 || !WaitingForTimers().empty()) return;
  for (const auto& window : OpenList())
    if (window->IsVisible()) return;
  Quit(0);
}

// The window properties a stream may set, with the type of each.
const std::map<std::string_view, std::size_t>& WindowPropertyTypes() {
  constexpr std::size_t kInt = 0, kBool = 1, kText = 2, kColor = 3;
  static const std::map<std::string_view, std::size_t> types = {
      {"Width", kInt},
      {"Height", kInt},
      {"MinimumWidth", kInt},
      {"MinimumHeight", kInt},
      {"MaximumWidth", kInt},
      {"MaximumHeight", kInt},
      {"Type", kInt},
      {"Title", kText},
      {"HasCloseButton", kBool},
      {"HasMaximizeButton", kBool},
      {"HasMinimizeButton", kBool},
      {"HasFullScreenButton", kBool},
      {"Resizeable", kBool},
      {"Composite", kBool},
      {"MacProcID", kInt},
      {"FullScreen", kBool},
      {"DefaultLocation", kInt},
      {"Visible", kBool},
      {"HasBackgroundColor", kBool},
      {"BackgroundColor", kColor},
      {"MenuBarVisible", kBool},
      {"LiveResize", kBool},
  };
  return types;
}

QKeySequence ToKeySequence(const std::string& shortcut) {
  QString text = QString::fromStdString(shortcut);
  text.replace("Cmd+", "Ctrl+");
  return QKeySequence::fromString(text, QKeySequence::PortableText);
}

bool ShowsEntry(const MenuItem& item) {
  return item.Visible() && !item.Value().empty() && !dynamic_cast<const AppleMenuItem*>(&item);
}

// Runs the menu enabling cycle before a shortcut is carried out: a disabled action would
// not take its shortcut, and an item's state may depend on the focused control.
class ShortcutFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      if (auto* widget = qobject_cast<QWidget*>(watched)) {
        // A key's override goes to the focused widget first, then up through its parents
        // until one takes it: the cycle runs at the first of them only, once for each key.
        const QWidget* focused = widget->window()->focusWidget();
        if (focused && focused != widget && widget->isAncestorOf(focused)) return false;
        for (const auto& window : OpenList())
          if (window->Widget() == widget->window()) {
            window->RunEnablingCycle();
            break;
          }
      }
    }
    return false;
  }
};

void InstallShortcutFilter() {
  static ShortcutFilter* filter = nullptr;
  if (filter || !qApp) return;
  filter = new ShortcutFilter;
  filter->setParent(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace

// The platform window: forwards activation, closing, keys and clicks to the Window.
class WindowWidget : public QMainWindow {
 public:
  explicit WindowWidget(Window* owner) : owner_(owner) {}
  void Detach() { owner_ = nullptr; }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::WindowActivate && owner_) owner_->WidgetActivated();
    return QMainWindow::event(event);
  }
  void closeEvent(QCloseEvent* event) override {
    event->accept();
    if (owner_) owner_->WidgetClosed();
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (owner_) {
      if (auto key = detail::KeyText(*event); key && owner_->WidgetKeyDown(*key)) return;
    }
    QMainWindow::keyPressEvent(event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (owner_ && centralWidget()) {
      const QPoint at = centralWidget()->mapFrom(this, event->position().toPoint());
      if (owner_->WidgetMouseDown(at.x(), at.y())) return;
    }
    QMainWindow::mousePressEvent(event);
  }

 private:
  Window* owner_;
};

// The content area: keeps each control's locked edges at their distances from the window's
// edges when the window is resized.
class ContentArea : public QWidget {
 public:
  std::function<void()> on_resize;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (on_resize) on_resize();
  }
};

struct Window::MenuRender {
  std::map<const MenuItem*, QPointer<QAction>> actions;
};

Window::Window(std::string class_name)
    : class_name_(std::move(class_name)), menu_render_(std::make_unique<MenuRender>()) {}

Window::~Window() {
  // A control kept beyond its window, by a handler still running, finds no window.
  for (const auto& [name, control] : controls_) control->owner_ = nullptr;
  if (menu_bar_ && menu_listener_) menu_bar_->RemoveListener(menu_listener_);
  if (widget_) {
    widget_->Detach();
    // At process exit the application object may already be gone, and its windows with it.
    if (QCoreApplication::instance() && !closed_) delete widget_;
  }
}

void Window::Constructor() {
  CheckMainThread();
  InstallShortcutFilter();
  widget_ = new WindowWidget(this);
  widget_->setAttribute(Qt::WA_DeleteOnClose, false);
  std::weak_ptr<Window> self = weak_from_this();
  QObject::connect(qApp, &QApplication::focusChanged, widget_, [self](QWidget*, QWidget* now) {
    if (auto window = self.lock()) window->FollowFocus(now);
  });
  auto* content = new ContentArea;
  // The content area outlives a closed window until the event loop deletes it.
  content->on_resize = [self] {
    if (auto window = self.lock()) window->ApplyGeometry();
  };
  content_ = content;
  content_->setObjectName("content");
  widget_->setCentralWidget(content_);
  // The window is open from here on, so that the building steps can find it.
  OpenList().push_back(shared_from_this());
  try {
    Layout();
    CreateControls();
    AddMenuHandlers(*this);
  } catch (...) {
    std::erase(OpenList(), shared_from_this());
    closed_ = true;
    widget_->Detach();
    widget_->deleteLater();
    widget_ = nullptr;
    throw;
  }
  built_ = true;

  // Focus moves by Tab through the controls that take part, in their TabIndex order.
  std::vector<std::pair<std::int64_t, QWidget*>> chain;
  for (const auto& [name, control] : controls_) {
    auto* rect = dynamic_cast<RectControl*>(control.get());
    if (!rect || !rect->Widget() || rect->Widget()->focusPolicy() == Qt::NoFocus) continue;
    const PropertyValue* index = rect->AppliedProperty("TabIndex");
    const auto* value = index ? std::get_if<std::int64_t>(index) : nullptr;
    chain.emplace_back(value ? *value : 0, rect->Widget());
  }
  std::stable_sort(chain.begin(), chain.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < chain.size(); ++i)
    QWidget::setTabOrder(chain[i - 1].second, chain[i].second);

  auto flag = [this](std::string_view name, bool fallback) {
    const PropertyValue* value = AppliedProperty(name);
    const bool* typed = value ? std::get_if<bool>(value) : nullptr;
    return typed ? *typed : fallback;
  };
  auto number = [this](std::string_view name, std::int64_t fallback) {
    const PropertyValue* value = AppliedProperty(name);
    const auto* typed = value ? std::get_if<std::int64_t>(value) : nullptr;
    return typed ? *typed : fallback;
  };

  // Type 2 is a dialog-style frame; every type keeps a title bar with the buttons asked for.
  Qt::WindowFlags flags = number("Type", 0) == 2 ? Qt::Dialog : Qt::Window;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  if (flag("HasCloseButton", true)) flags |= Qt::WindowCloseButtonHint;
  if (flag("HasMinimizeButton", false)) flags |= Qt::WindowMinimizeButtonHint;
  if (flag("HasMaximizeButton", false) && flag("Resizeable", true))
    flags |= Qt::WindowMaximizeButtonHint;
  widget_->setWindowFlags(flags);

  const int width = int(std::clamp<std::int64_t>(number("Width", 300), 1, QWIDGETSIZE_MAX));
  const int height = int(std::clamp<std::int64_t>(number("Height", 300), 1, QWIDGETSIZE_MAX));
  if (!flag("Resizeable", true)) {
    // A window that cannot be resized shows exactly its stored content size below its bar.
    content_->setFixedSize(width, height);
    widget_->layout()->setSizeConstraint(QLayout::SetFixedSize);
  } else {
    auto clamp = [](std::int64_t v) {
      return int(std::clamp<std::int64_t>(v, 0, QWIDGETSIZE_MAX));
    };
    content_->setMinimumSize(clamp(number("MinimumWidth", 0)), clamp(number("MinimumHeight", 0)));
    content_->setMaximumSize(clamp(number("MaximumWidth", QWIDGETSIZE_MAX)),
                             clamp(number("MaximumHeight", QWIDGETSIZE_MAX)));
    const int bar = widget_->menuWidget() && widget_->menuBar()->isVisibleTo(widget_)
                        ? widget_->menuBar()->sizeHint().height()
                        : 0;
    widget_->resize(width, height + bar);
  }
  if (flag("HasBackgroundColor", false)) {
    const PropertyValue* color = AppliedProperty("BackgroundColor");
    if (color && std::holds_alternative<Color>(*color)) {
      QPalette palette = content_->palette();
      palette.setColor(QPalette::Window, detail::ToQColor(std::get<Color>(*color)));
      content_->setPalette(palette);
      content_->setAutoFillBackground(true);
    }
  }
  if (flag("Visible", true)) {
    if (!placed_ && number("DefaultLocation", 0) == 0) {
      // A resizable window keeps the size given above; adjustSize would shrink it to its
      // size hint. A fixed-size window takes its size from the layout's constraint.
      if (!flag("Resizeable", true)) widget_->adjustSize();
      if (QScreen* screen = QGuiApplication::primaryScreen())
        widget_->move(DefaultPlace(screen->availableGeometry()));
    }
    placed_ = true;
    widget_->show();
  }
}

QPoint Window::DefaultPlace(const QRect& screen) const {
  // The program's other visible windows, frames included. The frame the window manager will
  // draw around this window is taken to be the one it draws around them.
  std::vector<QRect> others;
  QMargins frame;
  for (const auto& open : OpenList()) {
    const QWidget* other = open->Widget();
    if (open.get() == this || !other || !other->isVisible() || other->isMinimized()) continue;
    const QRect outer = other->frameGeometry(), inner = other->geometry();
    frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                     outer.right() - inner.right(), outer.bottom() - inner.bottom());
    others.push_back(outer);
  }
  // Centred on the screen; the position is that of the frame's top-left corner.
  QRect placed(QPoint(), widget_->size());
  placed.moveCenter(screen.center());
  placed.setSize(widget_->size().grownBy(frame));

  // Centred wholly inside another window, it would be lost behind that window as soon as the
  // other came forward.
  for (const QRect& other : others) {
    if (!other.contains(placed)) continue;
    const int width = placed.width();
    const int top = std::max(other.top(), screen.top());
    if (other.right() + width <= screen.right()) {
      placed.moveTopLeft({other.right() + 1, top});
    } else if (other.left() - width >= screen.left()) {
      placed.moveTopLeft({other.left() - width, top});
    } else {
      // No room on either side: as far to the roomier side as the screen allows, so that it
      // stands out on that side and the window beneath shows on the other.
      const bool right = screen.right() - other.right() >= other.left() - screen.left();
      placed.moveTopLeft({right ? screen.right() + 1 - width : screen.left(), top});
      // Beneath a window as wide as the screen it steps down below that window's title bar.
      constexpr int kStep = 32;
      if (other.contains(placed)) placed.translate(0, std::max(kStep, frame.top()));
    }
    break;
  }
  return placed.topLeft();
}

void Window::Show() {
  CheckMainThread();
  if (!widget_) return;
  // A minimised window comes back first; one hidden while minimised would otherwise be shown
  // minimised again.
  if (widget_->isMinimized())
    widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
  widget_->show();
  widget_->raise();
  widget_->activateWindow();
}

void Window::Hide() {
  CheckMainThread();
  if (widget_) widget_->hide();
}

void Window::Close() {
  CheckMainThread();
  WidgetClosed();
}

bool Window::IsVisible() const { return widget_ && widget_->isVisible(); }

void Window::MenuBar(std::shared_ptr<ui::MenuBar> bar) {
  CheckMainThread();
  if (menu_bar_ && menu_listener_) menu_bar_->RemoveListener(menu_listener_);
  menu_listener_ = 0;
  menu_bar_ = std::move(bar);
  if (menu_bar_)
    menu_listener_ = menu_bar_->AddListener(
        [this](MenuItem& item, bool structure) { FollowMenuChange(item, structure); });
  RenderMenuBar();
}

void Window::_AddControl(std::string_view name, std::shared_ptr<Control> control) {
  CheckMainThread();
  NotNil(control, "_AddControl");
  control->owner_ = this;
  control->SetName(name);
  if (auto* field = dynamic_cast<TextField*>(control.get()))
    field->on_return_ = [self = weak_from_this()] {
      if (auto window = self.lock()) window->PressDefaultButton();
    };
  controls_.emplace_back(std::string(name), std::move(control));
}

std::shared_ptr<Control> Window::_ControlByName(std::string_view name) const {
  CheckMainThread();
  for (const auto& [registered, control] : controls_)
    if (registered == name) return control;
  return nullptr;
}

void Window::_AddMenuHandler(std::string_view item_name, std::function<bool()> handler) {
  CheckMainThread();
  menu_handlers_[std::string(item_name)] = std::move(handler);
}

bool Window::Implements(std::string_view event) const {
  return _RuntimeIsEventHandled(this, class_name_, event, true);
}

void Window::SetProperty(std::string_view name, const PropertyValue& value) {
  CheckMainThread();
  const auto& types = WindowPropertyTypes();
  auto type = types.find(name);
  if (type == types.end()) detail::UnknownProperty("Window", name);
  if (value.index() != type->second)
    throw InvalidArgumentException("property " + std::string(name) +
                                   " has a value of the wrong type");
  applied_.insert_or_assign(std::string(name), value);
  if (name == "Title" && widget_) widget_->setWindowTitle(detail::ExpectText(value, name));
  if (name == "MenuBarVisible" && widget_ && widget_->menuWidget())
    widget_->menuBar()->setVisible(std::get<bool>(value));
}

const PropertyValue* Window::AppliedProperty(std::string_view name) const {
  auto found = applied_.find(name);
  return found == applied_.end() ? nullptr : &found->second;
}

QWidget* Window::Widget() const { return widget_; }
QWidget* Window::ContentWidget() const { return content_; }

void Window::ApplyGeometry() {
  if (!content_) return;
  auto number = [this](std::string_view name, std::int64_t fallback) {
    const PropertyValue* value = AppliedProperty(name);
    const auto* typed = value ? std::get_if<std::int64_t>(value) : nullptr;
    return typed ? *typed : fallback;
  };
  const int grow_x = content_->width() - int(number("Width", content_->width()));
  const int grow_y = content_->height() - int(number("Height", content_->height()));
  for (const auto& [name, control] : controls_)
    if (auto* rect = dynamic_cast<RectControl*>(control.get())) rect->Anchor(grow_x, grow_y);
}

void Window::RenderMenuBar() {
  if (!widget_) return;
  menu_render_->actions.clear();
  // QMenuBar::clear only takes the actions off the bar: the menus of the last rendering would
  // stay behind as its children, under the same names. They go, later, as one of them may be
  // the menu whose opening is running this.
  if (widget_->menuWidget()) {
    widget_->menuBar()->clear();
    for (QMenu* old : widget_->menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
      old->setParent(nullptr);
      old->deleteLater();
    }
  }
  if (!menu_bar_) return;
  QMenuBar* qbar = widget_->menuBar();
  qbar->setObjectName("MenuBar");
  qbar->setNativeMenuBar(false);
  std::weak_ptr<Window> self = weak_from_this();

  // Every entry gets an action carrying its name, shown or not, so that tests and assistive
  // tools find entries by the names the program uses.
  std::function<void(QMenu*, MenuItem&)> add_items = [&](QMenu* menu, MenuItem& parent) {
    for (std::int64_t i = 0; i < parent.Count(); ++i) {
      std::shared_ptr<MenuItem> item = parent.Item(i);
      QAction* action = nullptr;
      if (item->Count() > 0) {
        QMenu* sub = menu->addMenu(QString::fromStdString(item->Value()));
        add_items(sub, *item);
        action = sub->menuAction();
      } else if (item->Value() == "-") {
        action = menu->addSeparator();
      } else {
        action = menu->addAction(QString::fromStdString(item->Value()));
        std::weak_ptr<MenuItem> weak_item = item;
        QObject::connect(action, &QAction::triggered, action, [self, weak_item] {
          auto window = self.lock();
          auto chosen = weak_item.lock();
          if (window && chosen) window->ChooseMenuItem(*chosen);
        });
        action->setShortcut(ToKeySequence(item->Shortcut()));
        action->setEnabled(item->Enabled());
      }
      action->setObjectName(QString::fromStdString(item->Name()));
      action->setVisible(ShowsEntry(*item));
      menu_render_->actions[item.get()] = action;
    }
  };
  for (std::int64_t i = 0; i < menu_bar_->Count(); ++i) {
    std::shared_ptr<MenuItem> top = menu_bar_->Item(i);
    auto* menu = new QMenu(QString::fromStdString(top->Value()), qbar);
    menu->setObjectName(QString::fromStdString(top->Name()));
    QObject::connect(menu, &QMenu::aboutToShow, menu, [self] {
      if (auto window = self.lock()) window->RunEnablingCycle();
    });
    add_items(menu, *top);
    QAction* action = qbar->addMenu(menu);
    action->setObjectName(QString::fromStdString(top->Name()));
    action->setVisible(ShowsEntry(*top));
    menu_render_->actions[top.get()] = action;
  }
}

void Window::FollowMenuChange(MenuItem& item, bool structure) {
  if (structure) return RenderMenuBar();
  auto found = menu_render_->actions.find(&item);
  if (found == menu_render_->actions.end() || !found->second) return;
  QAction* action = found->second;
  action->setObjectName(QString::fromStdString(item.Name()));
  if (item.Value() != "-") action->setText(QString::fromStdString(item.Value()));
  action->setVisible(ShowsEntry(item));
  const bool top_level = item.Parent() == menu_bar_.get();
  // Top-level menus stay enabled; their items carry the state.
  if (!top_level && !action->menu()) {
    action->setEnabled(item.Enabled());
    action->setShortcut(ToKeySequence(item.Shortcut()));
  }
}

void Window::RunEnablingCycle() {
  if (!menu_bar_ || closed_) return;
  auto keep = shared_from_this();
  RunHandler([&] {
    std::function<void(MenuItem&)> automatic = [&](MenuItem& parent) {
      for (std::int64_t i = 0; i < parent.Count(); ++i) {
        auto item = parent.Item(i);
        item->Enabled(item->AutoEnabled());
        automatic(*item);
      }
    };
    for (std::int64_t i = 0; i < menu_bar_->Count(); ++i) automatic(*menu_bar_->Item(i));
    if (Implements("EnableMenuItems")) Event_EnableMenuItems();
    if (auto app = _GetAppObject(); app && app->Implements("EnableMenuItems"))
      app->Event_EnableMenuItems();
    const std::shared_ptr<Control> edited = EditControl();
    for (std::string_view name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"}) {
      auto item = menu_bar_->_Lookup(name);
      auto enabled = detail::StandardEditEnabled(edited.get(), name);
      if (item && enabled) item->Enabled(*enabled);
    }
  });
}

void Window::ChooseMenuItem(MenuItem& item) {
  auto keep_window = shared_from_this();
  auto keep_item = item.shared_from_this();
  RunHandler([&] {
    if (!item.Enabled()) return;
    const std::string name = item.Name();
    if (auto handler = menu_handlers_.find(name);
        handler != menu_handlers_.end() && handler->second && handler->second())
      return;
    if (auto app = _GetAppObject(); app && app->OfferMenuCommand(name)) return;
    item.Action(*this);
  });
}

void Window::DefaultButton(PushButton& button, bool is_default) {
  CheckMainThread();
  const std::shared_ptr<PushButton> current = default_button_.lock();
  if (is_default) {
    if (current && current.get() != &button) current->ShowAsDefault(false);
    default_button_ = std::static_pointer_cast<PushButton>(button.shared_from_this());
  } else if (current.get() == &button) {
    default_button_.reset();
  }
  button.ShowAsDefault(is_default);
}

void Window::PressDefaultButton() {
  if (auto button = default_button_.lock()) button->Push();
}

std::shared_ptr<Control> Window::EditControl() const {
  if (!widget_) return nullptr;
  if (auto focused = ControlOf(widget_->focusWidget())) return focused;
  return last_focus_.lock();
}

void Window::FollowFocus(QWidget* now) {
  if (auto control = ControlOf(now)) last_focus_ = control;
}

std::shared_ptr<Control> Window::ControlOf(const QWidget* widget) const {
  if (!widget || !content_ || !content_->isAncestorOf(widget)) return nullptr;
  for (const auto& [name, control] : controls_) {
    auto* rect = dynamic_cast<RectControl*>(control.get());
    QWidget* own = rect ? rect->Widget() : nullptr;
    if (own && (own == widget || own->isAncestorOf(widget))) return control;
  }
  return nullptr;
}

void Window::WidgetActivated() {
  if (closed_ || !built_) return;
  auto keep = shared_from_this();
  if (Implements("Activate")) RunHandler([&] { Event_Activate(); });
}

void Window::WidgetClosed() {
  if (closed_) return;
  auto keep = shared_from_this();
  if (Implements("Close")) RunHandler([&] { Event_Close(); });
  closed_ = true;
  std::erase(OpenList(), keep);
  // A closed window's repeating timers stop. A one-shot timer still counting fires as it would
  // have (a splash screen closed early still hands over), and its window is let go after that.
  bool waits = false;
  for (const auto& [name, control] : controls_) {
    auto* timer = dynamic_cast<Timer*>(control.get());
    if (!timer) continue;
    if (timer->RunMode() != 1 || !timer->IsArmed()) {
      timer->RunMode(0);
      continue;
    }
    waits = true;
    // Queued, so that the window goes once the timer's handler has returned.
    QObject::connect(
        &timer->PlatformTimer(), &QTimer::timeout, qApp,
        [self = weak_from_this()] {
          if (auto window = self.lock()) window->LetGoOnceTimersHaveFired();
        },
        Qt::QueuedConnection);
  }
  if (waits) WaitingForTimers().push_back(keep);
  if (menu_bar_ && menu_listener_) menu_bar_->RemoveListener(menu_listener_);
  menu_listener_ = 0;
  if (widget_) {
    widget_->Detach();
    widget_->hide();
    widget_->deleteLater();
    widget_ = nullptr;
    content_ = nullptr;
  }
  EndWhenNothingCanShowAWindow();
}

void Window::LetGoOnceTimersHaveFired() {
  for (const auto& [name, control] : controls_)
    if (auto* timer = dynamic_cast<Timer*>(control.get()); timer && timer->IsArmed()) return;
  auto keep = shared_from_this();
  std::erase(WaitingForTimers(), keep);
  EndWhenNothingCanShowAWindow();
}

bool Window::WidgetKeyDown(std::string_view key) {
  if (!Implements("KeyDown")) return false;
  auto keep = shared_from_this();
  bool handled = false;
  RunHandler([&] { handled = Event_KeyDown(key); });
  return handled;
}

bool Window::WidgetMouseDown(std::int64_t x, std::int64_t y) {
  if (!Implements("MouseDown")) return false;
  auto keep = shared_from_this();
  bool handled = false;
  RunHandler([&] { handled = Event_MouseDown(x, y); });
  return handled;
}

std::shared_ptr<Window> _GetImplicitWindow(std::string_view class_name) {
  CheckMainThread();
  for (const auto& window : OpenList())
    if (window->ClassName() == class_name) return window;
  return nullptr;
}

std::vector<std::shared_ptr<Window>> OpenWindows() { return OpenList(); }

void _ReleaseOpenWindows() {
  CheckMainThread();
  auto windows = std::move(OpenList());
  OpenList().clear();
  auto waiting = std::move(WaitingForTimers());
  WaitingForTimers().clear();
}

}  // namespace ui
