/*
 * Provides the GUI test fixture and its helpers. SetUp routes message boxes and beeps into the
 * fixture's messages and beeps through the framework's seams, and points resources at the test
 * folder. TearDown closes and releases every open window, drains events, and unhooks the seams.
 * Once created, a single modal watchdog polls for stray dialogs in every later test. The free
 * helpers find controls and menu actions by object name, run a menu's enabling code as if it were
 * opened, commit input-method text, and send a whole drag to a widget, returning each step's
 * answer.
 */
#include "tests/support/gui_test.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include "ui/picture.h"
#include "ui/runtime.h"
#include "ui/window.h"

namespace testing_support {
namespace {

// Closes any modal dialog that appears and records the failure: a test must never block on
// one. Message boxes are recorded through the framework's seam instead.
class ModalWatchdog {
 public:
  ModalWatchdog() {
    // Checks for a modal widget five times a second while an event loop runs.
    timer_.setInterval(200);
    QObject::connect(&timer_, &QTimer::timeout, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "unexpected modal dialog: " << modal->metaObject()->className() << " "
                      << modal->windowTitle().toStdString();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
          dialog->reject();
        else
          modal->close();
      }
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

QMenu* MenuHolding(QAction* action) {
  for (QObject* parent = action->parent(); parent; parent = parent->parent())
    if (auto* menu = qobject_cast<QMenu*>(parent)) return menu;
  return nullptr;
}

}  // namespace

void GuiTest::SetUp() {
  // Built by the first SetUp, after the QApplication exists, and kept for the rest of the program.
  static ModalWatchdog watchdog;
  ui::seams::SetMessagePresenter([this](std::string_view text) { messages.emplace_back(text); });
  ui::seams::SetBeeper([this] { ++beeps; });
  ui::seams::ClearQuitCode();
  ui::seams::SetResourceFolder(DOLVANE_TEST_RESOURCES);
}

void GuiTest::TearDown() {
  // Closes each window still open before the seams are reset, so anything shown while closing is
  // still recorded.
  for (const auto& window : ui::OpenWindows()) window->Close();
  // A closed window whose one-shot timer still counts waits for it (the About window hands over
  // to the main window when its timer fires); let go, so that the timer cannot fire in a later
  // test of the same program.
  ui::_ReleaseOpenWindows();
  // Lets deletions and other events caused by closing finish before the next test.
  ProcessEvents();
  ui::seams::SetMessagePresenter({});
  ui::seams::SetBeeper({});
  ui::seams::ClearQuitCode();
}

void GuiTest::ProcessEvents(int milliseconds) {
  // Handles pending events for up to the given time. The DeferredDelete events that processEvents
  // leaves queued are then sent, and a last pass handles what those deletions posted.
  QApplication::processEvents(QEventLoop::AllEvents, milliseconds);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

void Apply(ui::PropertyTarget& target, std::initializer_list<ui::Property> entries) {
  // The stream points into the initializer list, which lives only for this call.
  ui::_SetProperties(target, ui::PropertyStream(entries.begin(), entries.size()));
}

QWidget* FindControl(const ui::Window& window, const QString& name) {
  QWidget* content = window.ContentWidget();
  // findChild searches the whole tree below the content widget by object name. A window with no
  // content gives nullptr.
  return content ? content->findChild<QWidget*>(name) : nullptr;
}

QAction* FindMenuAction(const ui::Window& window, const QString& name) {
  auto* main_window = qobject_cast<QMainWindow*>(window.Widget());
  // Only a QMainWindow with a menu widget can hold menu actions.
  if (!main_window || !main_window->menuWidget()) return nullptr;
  return main_window->menuBar()->findChild<QAction*>(name);
}

bool MenuItemEnabled(const ui::Window& window, const QString& name) {
  QAction* action = FindMenuAction(window, name);
  if (!action) {
    ADD_FAILURE() << "no menu entry " << name.toStdString();
    return false;
  }
  // Sending aboutToShow runs the code that enables entries when a menu opens, so the answer
  // matches what a user would see.
  if (QMenu* menu = MenuHolding(action)) emit menu->aboutToShow();
  return action->isEnabled();
}

bool ChooseMenuItem(const ui::Window& window, const QString& name) {
  if (!MenuItemEnabled(window, name)) return false;
  // The action is triggered only when it is enabled, and false says it was not.
  FindMenuAction(window, name)->trigger();
  return true;
}

void CommitText(QWidget* widget, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(widget, &event);
}

DragAnswers DragAndDrop(QWidget& widget, QPoint at, const QMimeData& data, Qt::DropActions allowed,
                        Qt::KeyboardModifiers held) {
  auto answer = [](const QDropEvent& event) {
    // An event the widget did not accept answers IgnoreAction, whatever action it last set.
    return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
  };
  // The enter, move and drop events use the same point, data, allowed actions and modifiers, in
  // the order of a real drag.
  QDragEnterEvent enter(at, allowed, &data, Qt::LeftButton, held);
  QApplication::sendEvent(&widget, &enter);
  QDragMoveEvent move(at, allowed, &data, Qt::LeftButton, held);
  QApplication::sendEvent(&widget, &move);
  QDropEvent drop(at, allowed, &data, Qt::LeftButton, held);
  QApplication::sendEvent(&widget, &drop);
  return {answer(enter), answer(move), answer(drop)};
}

}  // namespace testing_support
