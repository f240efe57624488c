// The two menu bars as built: every entry in build order with its class, caption, shortcut
// and flags; lookup by name; the shared instances and what a failed build leaves behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ui/exceptions.h"
#include "ui/menu.h"
#include "windows/description/MenuBar2.h"
#include "windows/main/Menu.h"

namespace {

// One entry as seen in the built bar. The parent names the top-level menu an item sits in
// ("" for a top-level menu); a shortcut that was never set is nullopt.
struct Entry {
  std::string_view parent;
  std::string_view name;
  std::string_view entry_class;
  std::string_view caption;
  std::optional<std::string_view> shortcut;
  bool auto_enabled;
};

constexpr Entry kMenuEntries[] = {
    // parent, name, class, caption, shortcut, AutoEnabled
    {"", "UntitledMenu3", "MenuItem", "", "", false},
    {"", "UntitledMenu2", "MenuItem", "File", "", false},
    {"UntitledMenu2", "CloseMenuItem", "MenuItem", "Close", "", true},
    {"UntitledMenu2", "FileQuit", "QuitMenuItem", "Quit", "Cmd+Q", true},
    {"UntitledMenu2", "UntitledMenu8", "MenuItem", "", "", true},
    {"", "UntitledMenu0", "MenuItem", "Edit", "", false},
    {"UntitledMenu0", "EditUndo", "MenuItem", "Undo", "Cmd+Z", false},
    {"UntitledMenu0", "UntitledMenu1", "MenuItem", "-", std::nullopt, false},
    {"UntitledMenu0", "EditCut", "MenuItem", "Cut", "Cmd+X", false},
    {"UntitledMenu0", "EditCopy", "MenuItem", "Copy", "Cmd+C", false},
    {"UntitledMenu0", "EditPaste", "MenuItem", "Paste", "Cmd+V", false},
    {"UntitledMenu0", "EditClear", "MenuItem", "", "", false},
    {"UntitledMenu0", "UntitledMenu7", "MenuItem", "", "", false},
    {"", "WindowMenu", "MenuItem", "Window", "", false},
    {"WindowMenu", "ControlMenuItem", "MenuItem", "Control", "", false},
    {"WindowMenu", "AboutMenuItem", "MenuItem", "About Dolvane", "", false},
    {"WindowMenu", "DescriptionMenuItem", "MenuItem", "Description", "", false},
    {"WindowMenu", "ResultsMenuItem", "MenuItem", "Results", "", false},
    {"WindowMenu", "UntitledMenu6", "MenuItem", "", "", true},
    {"WindowMenu", "AboutQVR", "AppleMenuItem", "About Dolvane", "", false},
    {"WindowMenu", "UntitledMenu5", "AppleMenuItem", "", "", false},
    {"", "UntitledMenu4", "MenuItem", "", "", false},
};

constexpr Entry kMenuBar2Entries[] = {
    // parent, name, class, caption, shortcut, AutoEnabled
    {"", "UntitledMenu1", "MenuItem", "", "", true},
    {"", "FileMenu", "MenuItem", "&File", "", true},
    {"FileMenu", "PrintMenuItem", "MenuItem", "Print", "Cmd+P", true},
    {"FileMenu", "CloseMenuItem", "MenuItem", "Close", "", true},
    {"FileMenu", "FileQuit", "QuitMenuItem", "Quit", "Cmd+Q", true},
    {"FileMenu", "UntitledMenu6", "MenuItem", "", "", true},
    {"", "EditMenu", "MenuItem", "&Edit", "", true},
    {"EditMenu", "EditUndo", "MenuItem", "Undo", "Cmd+Z", true},
    {"EditMenu", "UntitledMenu0", "MenuItem", "-", std::nullopt, true},
    {"EditMenu", "EditCut", "MenuItem", "Cut", "Cmd+X", true},
    {"EditMenu", "EditCopy", "MenuItem", "Copy", "Cmd+C", true},
    {"EditMenu", "EditPaste", "MenuItem", "Paste", "Cmd+V", true},
    {"EditMenu", "EditClear", "MenuItem", "Clear", "", true},
    {"EditMenu", "UntitledMenu5", "MenuItem", "", "", true},
    {"", "WindowMenu", "MenuItem", "Window", "", true},
    {"WindowMenu", "ControlMenuItem", "MenuItem", "Control", "", true},
    {"WindowMenu", "UntitledMenu4", "MenuItem", "", "", true},
    {"WindowMenu", "UntitledMenu3", "AppleMenuItem", "", "", true},
    {"", "UntitledMenu2", "MenuItem", "", "", true},
};

// An entry of the built bar, found by walking it depth first.
struct Found {
  std::string parent;
  std::shared_ptr<ui::MenuItem> item;
};

void Walk(const ui::MenuItem& from, std::vector<Found>& out) {
  for (std::int64_t i = 0; i < from.Count(); ++i) {
    auto item = from.Item(i);
    out.push_back({from.Parent() ? from.Name() : "", item});
    Walk(*item, out);
  }
}

std::vector<Found> Entries(const ui::MenuBar& bar) {
  std::vector<Found> found;
  Walk(bar, found);
  return found;
}

struct BarCase {
  const char* label;
  std::function<std::shared_ptr<ui::MenuBar>()> accessor;
  std::function<void()> forget;  // empties the bar's shared-instance reference
  std::span<const Entry> expected;
};

void PrintTo(const BarCase& bar, std::ostream* out) { *out << bar.label; }

const BarCase kBars[] = {
    {"Menu", [] { return dolvane::shared::Menu(); },
     [] { dolvane::Menu::_implicitInstance.reset(); }, kMenuEntries},
    {"MenuBar2", [] { return dolvane::shared::MenuBar2(); },
     [] { dolvane::MenuBar2::_implicitInstance.reset(); }, kMenuBar2Entries},
};

// Each test starts with neither bar built, as the program does.
class FreshBars : public testing::Test {
 protected:
  void SetUp() override {
    for (const BarCase& bar : kBars) bar.forget();
  }
};

class MenuBarTest : public FreshBars, public testing::WithParamInterface<BarCase> {};

TEST_P(MenuBarTest, EntriesFollowTheTableInBuildOrder) {
  const auto bar = GetParam().accessor();
  const std::span<const Entry> expected = GetParam().expected;
  const std::vector<Found> built = Entries(*bar);

  ASSERT_EQ(built.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Entry& want = expected[i];
    const ui::MenuItem& item = *built[i].item;
    SCOPED_TRACE(testing::Message() << "entry " << i << " " << want.name);
    EXPECT_EQ(built[i].parent, want.parent);
    EXPECT_EQ(item.Name(), want.name);
    EXPECT_EQ(item.ClassName(), want.entry_class);
    EXPECT_EQ(item.Value(), want.caption);
    EXPECT_EQ(item.ShortcutSet(), want.shortcut.has_value());
    EXPECT_EQ(item.Shortcut(), want.shortcut.value_or(""));
    EXPECT_EQ(item.AutoEnabled(), want.auto_enabled);
    EXPECT_TRUE(item.Visible());
  }
}

TEST_P(MenuBarTest, EveryNameFindsExactlyOneEntryAnywhereBelowTheBar) {
  const auto bar = GetParam().accessor();
  const std::vector<Found> built = Entries(*bar);
  for (const Entry& want : GetParam().expected) {
    SCOPED_TRACE(want.name);
    const auto same_name = std::count_if(built.begin(), built.end(), [&](const Found& found) {
      return found.item->Name() == want.name;
    });
    EXPECT_EQ(same_name, 1);
    const auto looked_up = bar->_Lookup(want.name);
    ASSERT_NE(looked_up, nullptr);
    EXPECT_EQ(looked_up->Value(), want.caption);
    EXPECT_EQ(looked_up->ClassName(), want.entry_class);
  }
  // No entry is named after its caption.
  EXPECT_EQ(bar->_Lookup("File"), nullptr);
  EXPECT_EQ(bar->_Lookup("Edit"), nullptr);
}

TEST_P(MenuBarTest, AccessorKeepsTheBarItBuiltAndBuildsNoMore) {
  const auto first = GetParam().accessor();
  const std::vector<Found> before = Entries(*first);

  const auto second = GetParam().accessor();
  EXPECT_EQ(second, first);
  const std::vector<Found> after = Entries(*second);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].item, before[i].item);
}

// Every menu operation checks that it runs on the main thread, so a build started on another
// thread raises at its first entry: the accessor must keep nothing, and the next call on the
// main thread builds the whole bar.
TEST_P(MenuBarTest, FailedBuildLeavesNoBarAndTheNextCallStartsAfresh) {
  std::exception_ptr raised;
  std::shared_ptr<ui::MenuBar> built_elsewhere;
  std::thread other([&] {
    try {
      built_elsewhere = GetParam().accessor();
    } catch (...) {
      raised = std::current_exception();
    }
  });
  other.join();
  EXPECT_EQ(built_elsewhere, nullptr);
  EXPECT_THROW(std::rethrow_exception(raised), ui::ThreadAccessingUIException);

  const auto bar = GetParam().accessor();
  EXPECT_EQ(Entries(*bar).size(), GetParam().expected.size());
  EXPECT_EQ(GetParam().accessor(), bar);
}

INSTANTIATE_TEST_SUITE_P(Bars, MenuBarTest, testing::ValuesIn(kBars),
                         [](const auto& info) { return std::string(info.param.label); });

using TwoBarsTest = FreshBars;

TEST_F(TwoBarsTest, BuildingOneBarLeavesTheOtherUnbuilt) {
  dolvane::shared::Menu();
  EXPECT_EQ(dolvane::MenuBar2::_implicitInstance, nullptr);
  for (const BarCase& bar : kBars) bar.forget();
  dolvane::shared::MenuBar2();
  EXPECT_EQ(dolvane::Menu::_implicitInstance, nullptr);
}

TEST_F(TwoBarsTest, SharedNamesResolveWithinEachBar) {
  const auto main_bar = dolvane::shared::Menu();
  const auto description_bar = dolvane::shared::MenuBar2();
  ASSERT_NE(static_cast<ui::MenuBar*>(main_bar.get()),
            static_cast<ui::MenuBar*>(description_bar.get()));

  // The same default name is the Edit separator in one bar and a top-level menu in the other.
  const auto separator = main_bar->_Lookup("UntitledMenu1");
  const auto top_level = description_bar->_Lookup("UntitledMenu1");
  ASSERT_NE(separator, nullptr);
  ASSERT_NE(top_level, nullptr);
  EXPECT_EQ(separator->Value(), "-");
  EXPECT_EQ(separator->Parent(), main_bar->Child("UntitledMenu0").get());
  EXPECT_EQ(top_level->Parent(), description_bar.get());

  // Items with the same name in both bars are separate objects.
  for (std::string_view name : {"CloseMenuItem", "FileQuit", "ControlMenuItem", "WindowMenu",
                                "EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"}) {
    SCOPED_TRACE(name);
    const auto in_main = main_bar->_Lookup(name);
    const auto in_description = description_bar->_Lookup(name);
    ASSERT_NE(in_main, nullptr);
    ASSERT_NE(in_description, nullptr);
    EXPECT_NE(in_main, in_description);
  }
}

}  // namespace
