#pragma once
// What every window test needs: a headless application, recorders in place of the message box
// and the beep, a watchdog that turns an unexpected modal dialog into a failure instead of a
// hang, and the user's ways of reaching controls and menu commands by name.

#include <gtest/gtest.h>

#include <QString>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/properties.h"
#include "ui/window.h"

class QAction;
class QMimeData;
class QWidget;

namespace testing_support {

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The messages shown and the beeps sounded since the test began.
  std::vector<std::string> messages;
  int beeps = 0;

  // Lets queued events run, for about `milliseconds`.
  static void ProcessEvents(int milliseconds = 0);
};

// Applies a stream written in place, entry by entry.
void Apply(ui::PropertyTarget& target, std::initializer_list<ui::Property> entries);

// A control of class C built in the window the way the windows build theirs: created,
// constructed, registered under its name, then given its stream.
template <class C>
std::shared_ptr<C> AddControl(ui::Window& window, std::string_view name,
                              std::initializer_list<ui::Property> stream) {
  ui::CreateControl<C>(window, name);
  auto control = ui::ControlByName<C>(window, name);
  Apply(*control, stream);
  return control;
}

// The widget of the named control in the window (object names are control names).
QWidget* FindControl(const ui::Window& window, const QString& name);
// The action of the named menu entry in the window's rendered menu bar, or nil.
QAction* FindMenuAction(const ui::Window& window, const QString& name);
// Chooses a menu entry as a user does: the menu opens (running the enabling cycle), then the
// item is triggered if it is enabled. Returns whether it was enabled.
bool ChooseMenuItem(const ui::Window& window, const QString& name);
// Runs the enabling cycle as opening the entry's menu does, and tells whether the entry is
// enabled then.
bool MenuItemEnabled(const ui::Window& window, const QString& name);
// Commits text to the widget as an input method does at the end of a dead-key or compose
// sequence, or when an IME's candidate is chosen.
void CommitText(QWidget* widget, const QString& text);

// What a widget answered to a drag at each step: the action it accepted, or Qt::IgnoreAction.
struct DragAnswers {
  Qt::DropAction enter, move, drop;
};
// Drags the data over the widget to the point and drops it there, as from another program: the
// allowed actions and the modifiers held decide the action proposed.
DragAnswers DragAndDrop(QWidget& widget, QPoint at, const QMimeData& data, Qt::DropActions allowed,
                        Qt::KeyboardModifiers held = Qt::NoModifier);

}  // namespace testing_support
