// The program's fixed data: the texts, the two pictures and the layout streams of the three
// windows, checked as data before any window applies them.

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "resources/layout/AboutWnd.h"
#include "resources/layout/ControlWnd.h"
#include "resources/layout/DescriptionWnd.h"
#include "resources/texts.h"
#include "ui/properties.h"

namespace {

namespace layout = dolvane::layout;
namespace texts = dolvane::texts;

// Splits only on CR, so n breaks give n + 1 lines: "a\r\rb" gives "a", "", "b", and a text with no
// CR comes back as one line. On the last pass find gives npos, and substr cuts the too-large count
// down to the rest of the text.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\r', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

// Printable ASCII, and CR only where a text has several lines.
bool PlainAscii(std::string_view text, bool multiline) {
  // An empty text passes, since all_of holds on an empty range. The range 0x20 to 0x7E leaves out
  // tab and LF, and CR passes only when multiline is set.
  return std::all_of(text.begin(), text.end(),
                     [&](char c) { return (c >= 0x20 && c <= 0x7E) || (multiline && c == '\r'); });
}

// kExpected covers the first 13 lines. The notice and the disclaimer after them are too long to
// spell out, so the next test checks only their lengths.
TEST(DescriptionText, FirstThirteenLinesAreExactlyAsWritten) {
  constexpr std::string_view kExpected[] = {
      "Dolvane",
      "",
      "This program calculates the Mahalanobis distance for each set of scores in comparison "
      "to an inverted covariance matrix.",
      "",
      "Input is:",
      "1.  Number of variables (V).",
      "2.  Number of subjects (S).",
      "3.  An Inverted Covariance matrix. Obtain the covariance matrix of interest and invert "
      "it (in Excel or some other program).  Matrix will be of size V x V.",
      "4.  Data for each subject in difference score format. That is, with the mean of each "
      "variable already subtracted from each score. Matrix will be of size S x V.",
      "",
      "",
      "",
      "***********************************************************",
  };
  const auto lines = Lines(texts::kDescription);
  // Sixteen lines means fifteen CR breaks. Asserting it first keeps every index used below, up to
  // lines[15], within the vector.
  ASSERT_EQ(lines.size(), 16u);
  for (std::size_t i = 0; i < std::size(kExpected); ++i)
    EXPECT_EQ(lines[i], kExpected[i]) << "line " << i + 1;
  EXPECT_EQ(lines[12].size(), 59u);
}

TEST(DescriptionText, LinesOneToNineWithTheirBreaksComeTo511Characters) {
  std::size_t end = 0;
  // Each pass sets end one past the next CR, so the following find starts after it.
  for (int breaks = 0; breaks < 9; ++breaks) end = texts::kDescription.find('\r', end) + 1;
  // end - 1 is the position of the ninth CR, which equals the count of everything before it: the
  // nine lines and the eight CRs between them.
  EXPECT_EQ(end - 1, 511u);
}

TEST(DescriptionText, NoticeAndDisclaimerHaveTheirLengthsAndNameTheAuthors) {
  const auto lines = Lines(texts::kDescription);
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[13].size(), 225u);
  EXPECT_NE(lines[13].find("the Dolvane authors"), std::string_view::npos);
  EXPECT_EQ(lines[14], "");
  EXPECT_EQ(lines[15].size(), 797u);
}

TEST(DescriptionText, IsPlainAsciiWithSingleCrBreaksAndNoFinalBreak) {
  EXPECT_TRUE(PlainAscii(texts::kDescription, true));
  // PlainAscii already refuses LF and tab. These separate checks make a failure say which
  // character came in.
  EXPECT_EQ(texts::kDescription.find('\n'), std::string_view::npos);
  EXPECT_EQ(texts::kDescription.find('\t'), std::string_view::npos);
  // A final CR would make Lines give a seventeenth, empty line, and the 16-line asserts above
  // would fail.
  EXPECT_NE(texts::kDescription.back(), '\r');
}

TEST(CopyrightLines, AreSingleAsciiLinesOfTheirLengthsNamingTheAuthors) {
  struct Case {
    const char* name;
    std::string_view text;
    std::size_t length;
  };
  // The main window's line has 32 characters and the About window's has 54. Both must begin with
  // the program's name.
  for (const Case& c : {Case{"main window", texts::kCopyrightLine, 32},
                        Case{"About window", texts::kAboutCopyright, 54}}) {
    // Names the text under test in any failure inside this pass of the loop.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.text.size(), c.length);
    EXPECT_TRUE(PlainAscii(c.text, false));
    EXPECT_TRUE(c.text.starts_with("Dolvane"));
    EXPECT_NE(c.text.find("the Dolvane authors"), std::string_view::npos);
  }
}

TEST(Pictures, OpenAtTheSizesOfTheirCanvases) {
  struct Case {
    const char* file;
    int width;
    int height;
  };
  // Each picture must open at exactly the width and height of the canvas that shows it.
  for (const Case& c : {Case{"D2.png", 122, 130}, Case{"Fallowen1.png", 33, 48}}) {
    SCOPED_TRACE(c.file);
    const QImage image(QString::fromUtf8(DOLVANE_PICTURE_DIR "/") + QString::fromUtf8(c.file));
    // An ASSERT inside the loop ends the whole test, so if the first picture fails to load, the
    // second is not checked.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);
    // Drawn on a transparent ground, so that a canvas shows its window's background around it.
    EXPECT_TRUE(image.hasAlphaChannel());
    // Only the top-left pixel is sampled: it must be fully transparent.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  }
}

// Every stream of every window, named as the windows name them.
struct Stream {
  // The window that owns the stream, as it appears in Where and in failure traces.
  std::string_view window;
  std::string_view control;  // "" for the window's own stream
  // The property entries in the order the window applies them.
  ui::PropertyStream entries;
};

// 24 streams: the main window's own stream and its 16 controls, the About window's and its 4, and
// the Description window's and its 1. The tab-order test relies on the main window's 16.
const Stream kStreams[] = {
    {"ControlWnd", "", layout::ControlWnd::Window},
    {"ControlWnd", "Nvariables", layout::ControlWnd::Nvariables},
    {"ControlWnd", "Nsubs", layout::ControlWnd::Nsubs},
    {"ControlWnd", "InputPMFld", layout::ControlWnd::InputPMFld},
    {"ControlWnd", "InputPCFld", layout::ControlWnd::InputPCFld},
    {"ControlWnd", "OutFld", layout::ControlWnd::OutFld},
    {"ControlWnd", "ClearBtn", layout::ControlWnd::ClearBtn},
    {"ControlWnd", "CalculateBtn", layout::ControlWnd::CalculateBtn},
    {"ControlWnd", "StaticText1", layout::ControlWnd::StaticText1},
    {"ControlWnd", "StaticText3", layout::ControlWnd::StaticText3},
    {"ControlWnd", "StaticText2", layout::ControlWnd::StaticText2},
    {"ControlWnd", "StaticText6", layout::ControlWnd::StaticText6},
    {"ControlWnd", "CorvithText", layout::ControlWnd::CorvithText},
    {"ControlWnd", "StaticText7", layout::ControlWnd::StaticText7},
    {"ControlWnd", "Canvas1", layout::ControlWnd::Canvas1},
    {"ControlWnd", "StaticText4", layout::ControlWnd::StaticText4},
    {"ControlWnd", "Canvas2", layout::ControlWnd::Canvas2},
    {"AboutWnd", "", layout::AboutWnd::Window},
    {"AboutWnd", "StaticText5", layout::AboutWnd::StaticText5},
    {"AboutWnd", "StaticText1", layout::AboutWnd::StaticText1},
    {"AboutWnd", "Canvas1", layout::AboutWnd::Canvas1},
    {"AboutWnd", "Timer1", layout::AboutWnd::Timer1},
    {"DescriptionWnd", "", layout::DescriptionWnd::Window},
    {"DescriptionWnd", "DescribeFld2", layout::DescriptionWnd::DescribeFld2},
};

// Gives "ControlWnd.Nsubs" for a control and plain "ControlWnd" for a window's own stream.
std::string Where(const Stream& stream) {
  return std::string(stream.window) + (stream.control.empty() ? "" : ".") +
         std::string(stream.control);
}

// Scans the stream in order and returns the first entry with that name, or nullptr when there is
// none. The pointer refers into the stream's own entries.
const ui::PropertyValue* Find(ui::PropertyStream entries, std::string_view name) {
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const ui::Property& entry) { return entry.name == name; });
  return found == entries.end() ? nullptr : &found->value;
}

// The logo backs the main window's canvas and the About window's, which differ in shape; each
// draws it at its top-left corner and cuts off what lies beyond, so whatever can be seen of it
// must lie within both.
TEST(Pictures, TheLogoShowsWholeInEveryCanvasThatShowsIt) {
  // The logo is read from the same folder as in the test above.
  const QImage logo(QString::fromUtf8(DOLVANE_PICTURE_DIR "/D2.png"));
  ASSERT_FALSE(logo.isNull());
  // Grows to the bounding box of every pixel that is not fully transparent. Uniting a null QRect
  // with a 1 x 1 rectangle gives that rectangle.
  QRect visible;
  for (int y = 0; y < logo.height(); ++y)
    for (int x = 0; x < logo.width(); ++x)
      if (qAlpha(logo.pixel(x, y)) != 0) visible |= QRect(x, y, 1, 1);
  // A logo with no visible pixel leaves the box empty, and the containment checks below would then
  // mean nothing.
  ASSERT_FALSE(visible.isEmpty());
  const ui::PropertyStream canvases[] = {layout::ControlWnd::Canvas1, layout::AboutWnd::Canvas1};
  for (const ui::PropertyStream canvas : canvases) {
    // Both canvas streams must hold integer Width and Height entries. The bounds start at the
    // canvas's top-left corner, where the logo is drawn.
    const QRect bounds(0, 0, int(std::get<std::int64_t>(*Find(canvas, "Width"))),
                       int(std::get<std::int64_t>(*Find(canvas, "Height"))));
    SCOPED_TRACE(testing::Message() << bounds.width() << " x " << bounds.height());
    // The logo is 130 pixels high, and the About canvas is 119 high, by the rectangle test below.
    // So any visible pixel in rows 119 to 129 fails here.
    EXPECT_TRUE(bounds.contains(visible))
        << "visible pixels span " << visible.right() + 1 << " x " << visible.bottom() + 1;
  }
}

// The type that each property takes. A name missing here is a misspelt property, and a value
// of another type would be refused when the window is built.
const std::map<std::string_view, ui::PropertyValue> kTypeOf = [] {
  // Only the alternative each default value holds matters, since the test compares variant
  // indexes. emplace keeps the first type given to a name that is listed twice.
  std::map<std::string_view, ui::PropertyValue> types;
  const auto add = [&](std::initializer_list<std::string_view> names, ui::PropertyValue type) {
    for (std::string_view name : names) types.emplace(name, type);
  };
  // Integer properties.
  add({"Width", "Height", "MinimumWidth", "MinimumHeight", "MaximumWidth", "MaximumHeight", "Type",
       "MacProcID", "DefaultLocation", "Left", "Top", "TabIndex", "TabPanelIndex", "TextAlignment",
       "MaximumCharactersAllowed", "LineHeight", "MacButtonStyle", "Period", "RunMode"},
      std::int64_t{});
  // Boolean properties.
  add({"HasCloseButton",
       "HasMaximizeButton",
       "HasMinimizeButton",
       "HasFullScreenButton",
       "Resizeable",
       "Composite",
       "FullScreen",
       "Visible",
       "HasBackgroundColor",
       "MenuBarVisible",
       "LiveResize",
       "LockLeft",
       "LockTop",
       "LockRight",
       "LockBottom",
       "TabStop",
       "AllowAutoDeactivate",
       "HasBorder",
       "Enabled",
       "Password",
       "Transparent",
       "AllowFocusRing",
       "Bold",
       "Italic",
       "Underline",
       "AllowTabs",
       "AllowSpellChecking",
       "ReadOnly",
       "HideSelection",
       "Multiline",
       "HasHorizontalScrollbar",
       "HasVerticalScrollbar",
       "AllowStyledText",
       "Cancel",
       "Default",
       "Selectable",
       "AllowFocus",
       "DoubleBuffer"},
      false);
  // String properties.
  add({"Title", "Name", "Format", "Tooltip", "FontName", "Hint", "Value", "ValidationMask",
       "DataSource", "DataField", "InitialParent", "Caption"},
      std::string_view{});
  // Single-precision FontSize and double-precision LineSpacing are kept apart, because their
  // variant indexes differ.
  add({"BackgroundColor", "TextColor"}, ui::Color{});
  add({"FontSize"}, 0.0f);
  add({"LineSpacing"}, 0.0);
  add({"FontUnit"}, ui::FontUnit{});
  // Index holds the NoIndex alternative, not a number.
  add({"Index"}, ui::NoIndex{});
  return types;
}();

// These names must follow the order of ui::PropertyValue's alternatives, because they are looked
// up by variant index. The array is sized from the variant, so listing more names than it has
// alternatives does not compile.
constexpr std::array<const char*, std::variant_size_v<ui::PropertyValue>> kTypeNames = {
    "Integer", "Boolean", "String", "Color", "Single", "Double", "FontUnit", "Index"};

TEST(LayoutStreams, EveryEntryIsAKnownPropertyWithAValueOfItsType) {
  for (const Stream& stream : kStreams) {
    for (const ui::Property& entry : stream.entries) {
      SCOPED_TRACE(Where(stream) + "." + std::string(entry.name));
      const auto type = kTypeOf.find(entry.name);
      // An unknown name ends the whole test at the first one found, with its place in the trace.
      ASSERT_NE(type, kTypeOf.end()) << "unknown property";
      // Compares type names rather than indexes, so a failure reads, for example, "Integer"
      // against "String".
      EXPECT_STREQ(kTypeNames[entry.value.index()], kTypeNames[type->second.index()]);
    }
  }
}

TEST(LayoutStreams, EachControlStreamNamesItsControlOnce) {
  for (const Stream& stream : kStreams) {
    // Window streams are skipped; only control streams must name themselves.
    if (stream.control.empty()) continue;
    SCOPED_TRACE(Where(stream));
    const auto names =
        std::count_if(stream.entries.begin(), stream.entries.end(),
                      [](const ui::Property& entry) { return entry.name == "Name"; });
    // Timer1 is the only control allowed no Name entry.
    if (stream.control == "Timer1") {
      EXPECT_EQ(names, 0) << "the timer is registered by name but its stream holds none";
      continue;
    }
    ASSERT_EQ(names, 1);
    // The Name value must be a string, or std::get throws, and it must match the control named in
    // kStreams.
    EXPECT_EQ(std::get<std::string_view>(*Find(stream.entries, "Name")), stream.control);
  }
  // The main window registers each control under the name its stream begins with.
  for (const Stream& stream : kStreams) {
    // In the main window the name must also be the first entry, not just present somewhere.
    if (stream.window != "ControlWnd" || stream.control.empty()) continue;
    EXPECT_EQ(stream.entries.front().name, "Name") << Where(stream);
  }
}

// The rectangles as the windows' control tables give them, against the streams. The main
// window's controls are checked where the window is built (main_window_test.cpp).
TEST(LayoutStreams, ControlsSitAtTheirRectangles) {
  struct Rect {
    std::string_view window;
    std::string_view control;
    std::int64_t left, top, width, height;
  };
  constexpr Rect kRects[] = {
      {"AboutWnd", "StaticText5", 1, 224, 299, 12},
      {"AboutWnd", "StaticText1", 9, 2, 282, 50},
      {"AboutWnd", "Canvas1", 85, 69, 129, 119},
      {"DescriptionWnd", "DescribeFld2", -1, -1, 429, 476},
  };
  for (const Rect& rect : kRects) {
    const auto stream = std::find_if(std::begin(kStreams), std::end(kStreams), [&](auto& s) {
      return s.window == rect.window && s.control == rect.control;
    });
    ASSERT_NE(stream, std::end(kStreams)) << rect.control;
    SCOPED_TRACE(Where(*stream));
    // A missing entry reads as -9999, a value none of the rectangles hold. The comparison then
    // fails instead of dereferencing a null pointer.
    const auto value = [&](std::string_view name) {
      const ui::PropertyValue* found = Find(stream->entries, name);
      return found ? std::get<std::int64_t>(*found) : -9999;
    };
    EXPECT_EQ(value("Left"), rect.left);
    EXPECT_EQ(value("Top"), rect.top);
    EXPECT_EQ(value("Width"), rect.width);
    EXPECT_EQ(value("Height"), rect.height);
  }
}

// Keeps the stream's order and any repeated names, so the comparison below catches moved, dropped
// and doubled entries.
std::vector<std::string_view> EntryNames(ui::PropertyStream entries) {
  std::vector<std::string_view> names;
  for (const ui::Property& entry : entries) names.push_back(entry.name);
  return names;
}

// In the main window all controls of one class share one entry order, so a row dropped from
// or moved in one of them stands out against its siblings.
TEST(LayoutStreams, MainWindowControlsOfOneClassShareOneEntryOrder) {
  namespace main = layout::ControlWnd;
  // Each group of controls is checked against the entry order of its first member.
  const std::vector<std::vector<ui::PropertyStream>> classes = {
      {main::Nvariables, main::Nsubs},
      {main::InputPMFld, main::InputPCFld, main::OutFld},
      {main::ClearBtn, main::CalculateBtn},
      {main::StaticText1, main::StaticText3, main::StaticText2, main::StaticText6,
       main::CorvithText, main::StaticText7, main::StaticText4},
      {main::Canvas1, main::Canvas2},
  };
  for (const auto& streams : classes) {
    const auto first = EntryNames(streams.front());
    for (const auto& stream : streams) {
      // Each stream here must carry a string Name entry, which labels the failure.
      SCOPED_TRACE(std::get<std::string_view>(*Find(stream, "Name")));
      EXPECT_EQ(EntryNames(stream), first);
    }
  }
}

// The main window's focus order: TabIndex 0 to 10 and 12 to 16, with only the count fields,
// the text areas and the help picture taking the focus by the Tab key.
TEST(LayoutStreams, MainWindowTabOrder) {
  // Collects TabIndex values. A repeat makes insert's second member false and is reported with the
  // control's place.
  std::set<std::int64_t> indexes;
  std::set<std::string_view> tab_stops;
  for (const Stream& stream : kStreams) {
    if (stream.window != "ControlWnd" || stream.control.empty()) continue;
    EXPECT_TRUE(indexes.insert(std::get<std::int64_t>(*Find(stream.entries, "TabIndex"))).second)
        << Where(stream);
    // Every main-window control must carry a boolean TabStop entry.
    if (std::get<bool>(*Find(stream.entries, "TabStop"))) tab_stops.insert(stream.control);
  }
  std::set<std::int64_t> expected_indexes;
  // 0 to 16 without 11 gives 16 values, one for each of the main window's 16 controls.
  for (std::int64_t i = 0; i <= 16; ++i)
    if (i != 11) expected_indexes.insert(i);
  EXPECT_EQ(indexes, expected_indexes);
  // Only these six controls stop the Tab key.
  EXPECT_EQ(tab_stops, (std::set<std::string_view>{"Nvariables", "Nsubs", "InputPMFld",
                                                   "InputPCFld", "OutFld", "Canvas2"}));
}

}  // namespace
