// Menus of the framework layer: how a bar's model is rendered into a window's Qt menu bar and
// followed when it changes, the enabling cycle and its order, the order in which a chosen item
// is offered to its handlers, the quit item, shortcuts, and the standard Edit items on the
// focused text control.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/gui_test.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/menu.h"
#include "ui/properties.h"
#include "ui/runtime.h"
#include "ui/window.h"

namespace {

using testing_support::AddControl;
using testing_support::Apply;
using testing_support::ChooseMenuItem;
using testing_support::FindControl;
using testing_support::FindMenuAction;
using testing_support::GuiTest;
using testing_support::MenuItemEnabled;

constexpr std::string_view kWindowClass = "MenuProbeWnd.MenuProbeWnd";
constexpr std::string_view kAppClass = "MenuProbeApp";

// Records the offers that reach its own action.
class RecordingItem : public ui::MenuItem {
 public:
  bool Action(const ui::Window& window) override {
    if (log) log->push_back("item " + Name() + " of " + window.ClassName());
    return true;
  }
  std::vector<std::string>* log = nullptr;
};

template <class Item = ui::MenuItem>
std::shared_ptr<Item> AddItem(ui::MenuItem& parent, std::string_view name, std::string_view caption,
                              std::string_view shortcut = "", bool auto_enabled = true) {
  auto item = std::make_shared<Item>();
  item->Constructor();
  item->Name(name);
  item->Value(caption);
  if (!shortcut.empty()) item->Shortcut(shortcut);
  item->AutoEnabled(auto_enabled);
  parent.AddMenu(item);
  return item;
}

std::shared_ptr<ui::MenuBar> NewBar() {
  auto bar = std::make_shared<ui::MenuBar>();
  bar->Constructor();
  return bar;
}

// A bar with a File menu (a mnemonic, a shortcut, a separator, an entry without caption and
// the quit item), the standard Edit menu, a Help menu holding an application-menu item, and
// a top-level menu without caption. Top-level menus are not AutoEnabled, as in the program.
std::shared_ptr<ui::MenuBar> ProbeBar() {
  auto bar = NewBar();
  auto file = AddItem(*bar, "FileMenu", "&File", "", false);
  AddItem(*file, "OpenItem", "&Open...", "Cmd+O");
  AddItem(*file, "FileSeparator", "-");
  AddItem(*file, "UntitledItem", "");
  AddItem<ui::QuitMenuItem>(*file, "FileQuit", "Quit", "Cmd+Q");
  auto edit = AddItem(*bar, "EditMenu", "&Edit", "", false);
  AddItem(*edit, "EditUndo", "Undo", "Cmd+Z", false);
  AddItem(*edit, "EditCut", "Cut", "Cmd+X", false);
  AddItem(*edit, "EditCopy", "Copy", "Cmd+C", false);
  AddItem(*edit, "EditPaste", "Paste", "Cmd+V", false);
  AddItem(*edit, "EditClear", "Clear", "", false);
  auto help = AddItem(*bar, "HelpMenu", "Help", "", false);
  AddItem<ui::AppleMenuItem>(*help, "AboutProbe", "About Probe");
  AddItem(*help, "RevealItem", "Reveal", "Cmd+R", false);
  AddItem(*bar, "UntitledMenu", "", "", false);
  return bar;
}

// A window with the probe bar, a text field, a text area and a button. Its menu handlers and
// its EnableMenuItems event are whatever a test sets.
class ProbeWnd : public ui::Window {
 public:
  explicit ProbeWnd(std::shared_ptr<ui::MenuBar> bar)
      : ui::Window(std::string(kWindowClass)), bar_(std::move(bar)) {}

  void Layout() override {
    MenuBar(bar_);
    Apply(*this, {{"Width", 300}, {"Height", 200}, {"Resizeable", false}, {"Visible", true}});
  }
  void CreateControls() override {
    AddControl<ui::TextField>(*this, "Field",
                              {{"Left", 10}, {"Top", 10}, {"Width", 120}, {"Height", 22}});
    AddControl<ui::TextArea>(*this, "Area",
                             {{"Left", 10}, {"Top", 40}, {"Width", 200}, {"Height", 100}});
    AddControl<ui::PushButton>(*this, "Button",
                               {{"Left", 220}, {"Top", 10}, {"Width", 70}, {"Height", 24}});
  }
  void Event_EnableMenuItems() override {
    if (enable_menu_items) enable_menu_items();
  }

  std::function<void()> enable_menu_items;

 private:
  std::shared_ptr<ui::MenuBar> bar_;
};

class ProbeApp : public ui::Application {
 public:
  ProbeApp() : ui::Application(std::string(kAppClass)) {}
  void Event_EnableMenuItems() override {
    if (enable_menu_items) enable_menu_items();
  }
  std::function<void()> enable_menu_items;
};

class MenuTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ui::RegisterClassTable(kWindowClass, {"EnableMenuItems"});
    ui::RegisterClassTable(kAppClass, {"EnableMenuItems"});
    app = std::make_shared<ProbeApp>();
    ui::_RuntimeRegisterAppObject(app);
    bar = ProbeBar();
    window = std::make_shared<ProbeWnd>(bar);
    window->Constructor();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->Widget()));
  }
  void TearDown() override {
    GuiTest::TearDown();
    ui::_RuntimeRegisterAppObject(nullptr);
  }

  QAction& Action(const char* name) {
    QAction* action = FindMenuAction(*window, name);
    if (!action) throw std::runtime_error(std::string("no menu entry ") + name);
    return *action;
  }

  std::shared_ptr<ProbeApp> app;
  std::shared_ptr<ui::MenuBar> bar;
  std::shared_ptr<ProbeWnd> window;
};

// --- Rendering ---

void CollectNames(const ui::MenuItem& parent, std::vector<std::string>& names) {
  for (std::int64_t i = 0; i < parent.Count(); ++i) {
    names.push_back(parent.Item(i)->Name());
    CollectNames(*parent.Item(i), names);
  }
}

TEST_F(MenuTest, EveryEntryIsRenderedAsAnActionNamedLikeTheItem) {
  std::vector<std::string> names;
  CollectNames(*bar, names);
  ASSERT_EQ(names.size(), 15u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    QAction* action = FindMenuAction(*window, QString::fromStdString(name));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->objectName().toStdString(), name);
  }
}

TEST_F(MenuTest, CaptionsShortcutsAndSeparatorsFollowOurRules) {
  EXPECT_EQ(Action("FileMenu").text(), "&File");
  ASSERT_NE(Action("FileMenu").menu(), nullptr);
  EXPECT_TRUE(Action("FileMenu").isVisible());
  EXPECT_EQ(Action("OpenItem").text(), "&Open...");
  EXPECT_EQ(Action("OpenItem").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  EXPECT_EQ(Action("FileQuit").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_TRUE(Action("FileSeparator").isSeparator());
  EXPECT_TRUE(Action("FileSeparator").isVisible());
  EXPECT_FALSE(Action("UntitledItem").isVisible());
  EXPECT_FALSE(Action("UntitledMenu").isVisible());

  // The application-menu item is not shown, but stays in the model under its name.
  EXPECT_FALSE(Action("AboutProbe").isVisible());
  auto about = bar->_Lookup("AboutProbe");
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->ClassName(), "AppleMenuItem");
  EXPECT_EQ(about->Parent(), bar->Child("HelpMenu").get());
}

// The program's top-level menus are not AutoEnabled; whatever the cycle or the program sets in
// the model, they must stay open to the user.
TEST_F(MenuTest, TopLevelMenusStayEnabledWhateverTheModelSays) {
  EXPECT_TRUE(MenuItemEnabled(*window, "OpenItem"));
  for (const char* name : {"FileMenu", "EditMenu", "HelpMenu"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Action(name).isEnabled());
  }
  bar->Child("HelpMenu")->Enabled(true);
  bar->Child("HelpMenu")->Enabled(false);
  EXPECT_TRUE(Action("HelpMenu").isEnabled());
}

TEST_F(MenuTest, ModelChangesReachTheRenderedBarOfEveryWindowShowingIt) {
  auto second = std::make_shared<ProbeWnd>(bar);
  second->Constructor();
  auto open = bar->_Lookup("OpenItem");

  open->Enabled(false);
  open->Value("Open &Recent");
  open->Shortcut("Cmd+E");
  bar->_Lookup("UntitledItem")->Value("Now Shown");
  bar->_Lookup("FileQuit")->Visible(false);
  AddItem(*bar->Child("FileMenu"), "AddedItem", "Added");

  for (const ui::Window* shown :
       {static_cast<ui::Window*>(window.get()), static_cast<ui::Window*>(second.get())}) {
    QAction* action = FindMenuAction(*shown, "OpenItem");
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->isEnabled());
    EXPECT_EQ(action->text(), "Open &Recent");
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_TRUE(FindMenuAction(*shown, "UntitledItem")->isVisible());
    EXPECT_FALSE(FindMenuAction(*shown, "FileQuit")->isVisible());
    // A re-rendered bar leaves no stale entries behind under the same names.
    auto* main = qobject_cast<QMainWindow*>(shown->Widget());
    EXPECT_EQ(main->menuBar()->findChildren<QAction*>("OpenItem").size(), 1);
    ASSERT_NE(FindMenuAction(*shown, "AddedItem"), nullptr);
    EXPECT_EQ(FindMenuAction(*shown, "AddedItem")->text(), "Added");
  }

  // A closed window no longer follows, and the others go on following.
  second->Close();
  ProcessEvents();
  open->Enabled(true);
  EXPECT_TRUE(Action("OpenItem").isEnabled());
}

// --- The enabling cycle ---

TEST_F(MenuTest, EnablingCycleRunsAutoEnabledThenWindowThenApplicationThenStandardEdit) {
  auto open = bar->_Lookup("OpenItem");      // AutoEnabled
  auto reveal = bar->_Lookup("RevealItem");  // not AutoEnabled
  auto copy = bar->_Lookup("EditCopy");
  open->Enabled(false);
  reveal->Enabled(true);
  std::vector<std::string> seen;

  window->enable_menu_items = [&] {
    seen.push_back(std::string("window: open ") + (open->Enabled() ? "on" : "off") + ", reveal " +
                   (reveal->Enabled() ? "on" : "off"));
    reveal->Enabled(true);
    copy->Enabled(true);
  };
  app->enable_menu_items = [&] {
    seen.push_back(std::string("application: reveal ") + (reveal->Enabled() ? "on" : "off"));
    open->Enabled(false);
  };
  FindControl(*window, "Field")->setFocus();

  EXPECT_TRUE(MenuItemEnabled(*window, "RevealItem"));
  EXPECT_EQ(seen,
            (std::vector<std::string>{"window: open on, reveal off", "application: reveal on"}));
  EXPECT_FALSE(Action("OpenItem").isEnabled());
  // Nothing is selected in the focused field, so the standard Edit handling has the last word.
  EXPECT_FALSE(Action("EditCopy").isEnabled());
}

// A shortcut is carried out only after the cycle has run: the item is disabled by default and
// enabled by the window only while it allows it.
TEST_F(MenuTest, ShortcutRunsTheEnablingCycleBeforeItIsCarriedOut) {
  bool allow = false;
  int revealed = 0;
  window->enable_menu_items = [&] {
    if (allow) bar->_Lookup("RevealItem")->Enabled(true);
  };
  window->_AddMenuHandler("RevealItem", [&] { return ++revealed, true; });
  QWidget* field = FindControl(*window, "Field");
  field->setFocus();

  QTest::keyClick(field, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(revealed, 0);

  allow = true;
  QTest::keyClick(field, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(revealed, 1);

  allow = false;
  QTest::keyClick(field, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(revealed, 1);
}

// The override of a key goes to the focused control first and then up through its parents
// until one takes it; the cycle runs once a key all the same. A held modifier is a key of its
// own, pressed first.
struct KeyCycleCase {
  const char* reason;
  const char* control;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int presses;
};

void PrintTo(const KeyCycleCase& row, std::ostream* out) { *out << row.reason; }

class KeyCycleTest : public MenuTest, public testing::WithParamInterface<KeyCycleCase> {};

TEST_P(KeyCycleTest, EachKeyRunsTheEnablingCycleOnce) {
  int cycles = 0;
  window->enable_menu_items = [&] { ++cycles; };
  QWidget* control = FindControl(*window, GetParam().control);
  control->setFocus();
  QTest::keyClick(control, GetParam().key, GetParam().modifiers);
  EXPECT_EQ(cycles, GetParam().presses);
}

const KeyCycleCase kKeyCycleCases[] = {
    {"DigitTheFieldTakes", "Field", Qt::Key_5, Qt::NoModifier, 1},
    {"PasteTheAreaTakes", "Area", Qt::Key_V, Qt::ControlModifier, 2},
    {"FunctionKeyPassedUpFromTheField", "Field", Qt::Key_F5, Qt::NoModifier, 1},
    {"FunctionKeyPassedUpFromTheArea", "Area", Qt::Key_F5, Qt::NoModifier, 1},
    {"ShortcutOfTheBarFromTheArea", "Area", Qt::Key_R, Qt::ControlModifier, 2},
    {"KeyOnTheButton", "Button", Qt::Key_F5, Qt::NoModifier, 1},
};

INSTANTIATE_TEST_SUITE_P(Rows, KeyCycleTest, testing::ValuesIn(kKeyCycleCases),
                         [](const auto& info) { return std::string(info.param.reason); });

// --- Dispatch ---

struct DispatchCase {
  const char* reason;
  bool window_takes;
  bool app_takes;
  std::vector<std::string> offers;
};

void PrintTo(const DispatchCase& row, std::ostream* out) { *out << row.reason; }

class DispatchTest : public MenuTest, public testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchTest, ChosenItemIsOfferedToWindowThenApplicationThenItselfUntilOneTakesIt) {
  std::vector<std::string> offers;
  auto item = AddItem<RecordingItem>(*bar->Child("HelpMenu"), "ProbeItem", "Probe");
  item->log = &offers;
  window->_AddMenuHandler("ProbeItem", [&] {
    offers.push_back("window");
    return GetParam().window_takes;
  });
  app->_AddMenuHandler("ProbeItem", [&] {
    offers.push_back("application");
    return GetParam().app_takes;
  });

  ASSERT_TRUE(ChooseMenuItem(*window, "ProbeItem"));
  EXPECT_EQ(offers, GetParam().offers);
}

const DispatchCase kDispatchCases[] = {
    {"WindowTakesIt", true, true, {"window"}},
    {"ApplicationTakesIt", false, true, {"window", "application"}},
    {"ItemsOwnAction",
     false,
     false,
     {"window", "application", "item ProbeItem of MenuProbeWnd.MenuProbeWnd"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, DispatchTest, testing::ValuesIn(kDispatchCases),
                         [](const auto& info) { return std::string(info.param.reason); });

TEST_F(MenuTest, DisabledItemIsNotCarriedOut) {
  int revealed = 0;
  window->_AddMenuHandler("RevealItem", [&] { return ++revealed, true; });
  EXPECT_FALSE(ChooseMenuItem(*window, "RevealItem"));
  Action("RevealItem").trigger();
  EXPECT_EQ(revealed, 0);
}

TEST_F(MenuTest, QuitItemQuitsWithExitCodeZero) {
  ASSERT_FALSE(ui::QuitCode().has_value());
  ASSERT_TRUE(ChooseMenuItem(*window, "FileQuit"));
  EXPECT_EQ(ui::QuitCode(), 0);
}

// --- Standard Edit ---

enum class EditorKind { kField, kArea };

struct EditorCase {
  const char* reason;
  EditorKind editor;
  bool hides_selection = false;  // a text area's HideSelection
};

void PrintTo(const EditorCase& row, std::ostream* out) { *out << row.reason; }

class StandardEditTest : public MenuTest, public testing::WithParamInterface<EditorCase> {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    if (GetParam().hides_selection)
      Apply(ui::NotNil(ui::Cast<ui::TextArea>(window->_ControlByName("Area"))),
            {{"HideSelection", true}});
  }
  QWidget* Editor() {
    return FindControl(*window, GetParam().editor == EditorKind::kField ? "Field" : "Area");
  }
  std::string Text() {
    if (auto* field = qobject_cast<QLineEdit*>(Editor())) return field->text().toStdString();
    return qobject_cast<QPlainTextEdit*>(Editor())->toPlainText().toStdString();
  }
  void SetReadOnly(bool on) {
    if (auto* field = qobject_cast<QLineEdit*>(Editor())) return field->setReadOnly(on);
    qobject_cast<QPlainTextEdit*>(Editor())->setReadOnly(on);
  }
  // Which of Undo, Cut, Copy, Paste and Clear are enabled, as the opened Edit menu shows them.
  std::string Enabled() {
    std::string shown;
    for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"})
      if (MenuItemEnabled(*window, name)) shown += std::string(shown.empty() ? "" : " ") + name;
    return shown;
  }
};

TEST_P(StandardEditTest, ItemsAreEnabledExactlyWhenTheyCanActAndCarryOutTheirAction) {
  QWidget* editor = Editor();
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->clear();
  editor->setFocus();
  EXPECT_EQ(Enabled(), "");

  clipboard->setText("clip");
  EXPECT_EQ(Enabled(), "EditPaste");
  clipboard->clear();

  QTest::keyClicks(editor, "abc");
  EXPECT_EQ(Enabled(), "EditUndo");

  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Enabled(), "EditUndo EditCut EditCopy EditClear");

  ASSERT_TRUE(ChooseMenuItem(*window, "EditCopy"));
  EXPECT_EQ(clipboard->text(), "abc");
  EXPECT_EQ(Text(), "abc");

  ASSERT_TRUE(ChooseMenuItem(*window, "EditCut"));
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(Enabled(), "EditUndo EditPaste");

  ASSERT_TRUE(ChooseMenuItem(*window, "EditPaste"));
  ASSERT_TRUE(ChooseMenuItem(*window, "EditPaste"));
  EXPECT_EQ(Text(), "abcabc");

  // Select the second character and clear it: the clipboard keeps its text.
  QTest::keyClick(editor, Qt::Key_Home);
  QTest::keyClick(editor, Qt::Key_Right);
  QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
  ASSERT_TRUE(ChooseMenuItem(*window, "EditClear"));
  EXPECT_EQ(Text(), "acabc");
  EXPECT_EQ(clipboard->text(), "abc");

  ASSERT_TRUE(ChooseMenuItem(*window, "EditUndo"));
  EXPECT_EQ(Text(), "abcabc");

  // A read-only control offers only Copy, and that only with a selection.
  SetReadOnly(true);
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Enabled(), "EditCopy");
  SetReadOnly(false);

  // Nothing acts on a control that is not a text control.
  FindControl(*window, "Button")->setFocus();
  EXPECT_EQ(Enabled(), "");
}

class EditedControlTest : public StandardEditTest {};

// The user selects text, then the menu bar takes the keyboard focus: after Escape or Alt, or
// when the pointer slides from an open menu to the Edit menu. The Edit items still look at the
// text control being edited, and act on it. When the focus goes on to another control, that one
// counts, and a text area that hides its selection hides it now.
TEST_P(EditedControlTest, ItemsFollowTheEditedControlWhileTheMenuBarHasTheFocus) {
  QApplication::clipboard()->clear();
  QWidget* editor = Editor();
  editor->setFocus();
  QTest::keyClicks(editor, "abc");
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QWidget* menu_bar = qobject_cast<QMainWindow*>(window->Widget())->menuBar();
  menu_bar->setFocus(Qt::MenuBarFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), menu_bar);

  EXPECT_EQ(Enabled(), "EditUndo EditCut EditCopy EditClear");
  ASSERT_TRUE(ChooseMenuItem(*window, "EditCopy"));
  EXPECT_EQ(QApplication::clipboard()->text(), "abc");

  QWidget* other = FindControl(*window, GetParam().editor == EditorKind::kField ? "Area" : "Field");
  other->setFocus();
  EXPECT_EQ(Enabled(), "EditPaste");
  if (GetParam().editor == EditorKind::kArea) {
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(editor)->textCursor().hasSelection(),
              !GetParam().hides_selection);
  }
}

// Offers its formats like any clipboard content and counts the reads of its data.
class CountingMimeData : public QMimeData {
 public:
  explicit CountingMimeData(int* reads) : reads_(reads) {}

 protected:
  QVariant retrieveData(const QString& format, QMetaType type) const override {
    ++*reads_;
    return QMimeData::retrieveData(format, type);
  }

 private:
  int* reads_;
};

struct OfferCase {
  const char* reason;
  std::function<void(QMimeData&)> fill;
  bool paste_enabled;
};

void PrintTo(const OfferCase& row, std::ostream* out) { *out << row.reason; }

class PasteOfferTest : public MenuTest, public testing::WithParamInterface<OfferCase> {};

// The clipboard may belong to another program and hold megabytes: the Paste item learns that
// it offers text from its list of formats, at every key, without reading the text.
TEST_P(PasteOfferTest, PasteIsEnabledExactlyWhenTheClipboardOffersTextWithoutReadingIt) {
  for (const char* name : {"Field", "Area"}) {
    SCOPED_TRACE(name);
    QWidget* editor = FindControl(*window, name);
    editor->setFocus();
    int reads = 0;
    auto* offered = new CountingMimeData(&reads);
    GetParam().fill(*offered);
    QApplication::clipboard()->setMimeData(offered);
    QTest::keyClick(editor, Qt::Key_F5);
    EXPECT_EQ(MenuItemEnabled(*window, "EditPaste"), GetParam().paste_enabled);
    EXPECT_EQ(reads, 0);
  }
}

const OfferCase kOfferCases[] = {
    {"Text", [](QMimeData& m) { m.setText("1\t2"); }, true},
    {"TextBesideHtml",
     [](QMimeData& m) {
       m.setText("1");
       m.setHtml("<b>1</b>");
     },
     true},
    {"Nothing", [](QMimeData&) {}, false},
    {"HtmlAlone", [](QMimeData& m) { m.setHtml("<b>1</b>"); }, false},
    // Qt gives a list of addresses as its text, one a line.
    {"UrlsAlone", [](QMimeData& m) { m.setUrls({QUrl("file:///tmp/data.txt")}); }, true},
    {"ImageAlone", [](QMimeData& m) { m.setImageData(QImage(2, 2, QImage::Format_RGB32)); }, false},
};

INSTANTIATE_TEST_SUITE_P(Rows, PasteOfferTest, testing::ValuesIn(kOfferCases),
                         [](const auto& info) { return std::string(info.param.reason); });

const EditorCase kEditors[] = {
    {"TextField", EditorKind::kField},
    {"TextArea", EditorKind::kArea},
};

INSTANTIATE_TEST_SUITE_P(Controls, StandardEditTest, testing::ValuesIn(kEditors),
                         [](const auto& info) { return std::string(info.param.reason); });

// Where the focus goes matters to an area that hides its selection meanwhile as well.
const EditorCase kEditedControls[] = {
    kEditors[0],
    kEditors[1],
    {"TextAreaHidingItsSelection", EditorKind::kArea, true},
};

INSTANTIATE_TEST_SUITE_P(Controls, EditedControlTest, testing::ValuesIn(kEditedControls),
                         [](const auto& info) { return std::string(info.param.reason); });

}  // namespace
