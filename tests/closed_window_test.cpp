// A closed window's platform widgets are deleted once the event loop is back. Until then the
// window system and the queue may still deliver events to them, after the window and its
// controls are gone: the pointer entering a canvas, a paint, a click, a key, the focus, text
// from an input method. Each of the program's windows is closed and let go here, and every
// such event is delivered to each of its former widgets before they are deleted.

#include <QApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/program_fixture.h"
#include "ui/controls.h"
#include "windows/about/AboutWnd.h"
#include "windows/description/DescriptionWnd.h"
#include "windows/main/ControlWnd.h"

namespace {

// The window system's and the user's events, as they may reach a widget at any time. Each is
// made anew for each widget: a sent event comes back changed.
std::vector<std::unique_ptr<QEvent>> EverythingFor(const QWidget& widget) {
  const QPointF inside(2, 2);
  const QPointF global = widget.mapToGlobal(inside);
  std::vector<std::unique_ptr<QEvent>> events;
  events.push_back(std::make_unique<QEnterEvent>(inside, inside, global));
  events.push_back(std::make_unique<QEvent>(QEvent::Leave));
  events.push_back(std::make_unique<QResizeEvent>(QSize(500, 500), widget.size()));
  for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
    events.push_back(std::make_unique<QMouseEvent>(type, inside, global, Qt::LeftButton,
                                                   Qt::LeftButton, Qt::NoModifier));
  for (auto [key, text] : {std::pair{Qt::Key_7, "7"}, {Qt::Key_A, "a"}, {Qt::Key_Return, "\r"}})
    events.push_back(std::make_unique<QKeyEvent>(QEvent::KeyPress, key, Qt::NoModifier, text));
  events.push_back(std::make_unique<QFocusEvent>(QEvent::FocusIn, Qt::OtherFocusReason));
  events.push_back(std::make_unique<QFocusEvent>(QEvent::FocusOut, Qt::OtherFocusReason));
  auto commit = std::make_unique<QInputMethodEvent>();
  commit->setCommitString("5");
  events.push_back(std::move(commit));
  return events;
}

void DeliverEverything(const QPointer<QWidget>& widget) {
  // Rendering runs the widget's own painting, as a paint event does.
  QPixmap picture(widget->size().expandedTo(QSize(1, 1)));
  widget->render(&picture);
  for (const auto& event : EverythingFor(*widget)) {
    if (!widget) return;
    QApplication::sendEvent(widget, event.get());
  }
}

struct WindowClass {
  const char* name;
  // Opens the shared window of the class as the program does.
  std::function<std::shared_ptr<ui::Window>()> open;
};

void PrintTo(const WindowClass& row, std::ostream* out) { *out << row.name; }

const WindowClass kWindowClasses[] = {
    {"AboutWnd",
     [] {
       auto about = dolvane::shared::AboutWnd();
       // Its timer has handed over, so nothing waits for it once it is closed.
       about->Timer1()->Fire();
       QApplication::processEvents();
       about->Show();
       return about;
     }},
    {"ControlWnd", [] { return dolvane::shared::ControlWnd(); }},
    {"DescriptionWnd", [] { return dolvane::shared::DescriptionWnd(); }},
};

class ClosedWindowTest : public testing_support::StartedProgramTest,
                         public ::testing::WithParamInterface<WindowClass> {};

TEST_P(ClosedWindowTest, EventsBetweenTheCloseAndTheDeletionOfItsWidgetsReachNothing) {
  about.reset();
  std::shared_ptr<ui::Window> window = GetParam().open();
  ProcessEvents();
  ASSERT_TRUE(window->IsVisible());
  std::vector<QPointer<QWidget>> widgets{window->Widget()};
  for (QWidget* child : window->Widget()->findChildren<QWidget*>()) widgets.emplace_back(child);
  const std::size_t shown_messages = messages.size();

  window->Close();
  const std::weak_ptr<ui::Window> closed = window;
  window.reset();
  ASSERT_TRUE(closed.expired()) << "the closed window and its controls are still held";

  for (const QPointer<QWidget>& widget : widgets)
    ASSERT_TRUE(widget) << "deleted before the event loop came back";
  // Qt deletes some helper widgets of its own on the way (the menu bar's extension menu).
  for (const QPointer<QWidget>& widget : widgets)
    if (widget) DeliverEverything(widget);
  EXPECT_EQ(messages.size(), shown_messages) << "a key or click reached a handler";

  ProcessEvents();
  for (const QPointer<QWidget>& widget : widgets) EXPECT_FALSE(widget);
}

INSTANTIATE_TEST_SUITE_P(Windows, ClosedWindowTest, ::testing::ValuesIn(kWindowClasses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
