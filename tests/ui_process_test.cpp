// The platform's application instance as the process entry makes it: command-line arguments
// have no effect, while the environment keeps its usual one. This program has no harness-made
// application, so that RuntimeInit makes its own, as in the real program.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/process.h"

namespace {

// Starts the runtime as main does, with these arguments after the program's name, and ends it
// again at the end of the test.
class RuntimeInitTest : public ::testing::Test {
 protected:
  void TearDown() override { ui::RuntimeExit(); }

  void Init(std::vector<std::string> arguments) {
    arguments_ = std::move(arguments);
    arguments_.insert(arguments_.begin(), "dolvane");
    argv_.clear();
    for (std::string& argument : arguments_) argv_.push_back(argument.data());
    argv_.push_back(nullptr);
    ui::RuntimeInit(int(arguments_.size()), argv_.data());
  }

 private:
  std::vector<std::string> arguments_;
  std::vector<char*> argv_;
};

// A style sheet that, read, would colour every widget.
QString WriteStyleSheet(const QTemporaryDir& folder) {
  const QString path = folder.filePath("restyle.qss");
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("* { background: red; }");
  return path;
}

// A window shown with a title of its own, and the title it has then.
QString TitleShown() {
  QWidget window;
  window.setWindowTitle("Dolvane");
  window.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  return window.windowHandle()->title();
}

struct OptionCase {
  const char* reason;
  std::vector<std::string> arguments;
  // Whether the platform acted on the option.
  std::function<bool()> took_effect;
};

void PrintTo(const OptionCase& row, std::ostream* out) { *out << row.reason; }

class PlatformOptionTest : public RuntimeInitTest,
                           public testing::WithParamInterface<OptionCase> {};

TEST_P(PlatformOptionTest, HasNoEffect) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  std::vector<std::string> arguments = GetParam().arguments;
  for (std::string& argument : arguments)
    if (argument == "STYLESHEET") argument = WriteStyleSheet(folder).toStdString();

  Init(arguments);
  ASSERT_NE(QCoreApplication::instance(), nullptr);
  EXPECT_FALSE(GetParam().took_effect());
  EXPECT_EQ(QCoreApplication::arguments(), QStringList{"dolvane"});
}

const OptionCase kOptions[] = {
    // Qt reads -style only for the first application instance of a process: this row comes
    // first, so that it holds also where all rows run in one process.
    {"StyleIsNotChosen",
     {"-style", "windows"},
     [] { return QApplication::style()->name().compare("windows", Qt::CaseInsensitive) == 0; }},
    {"StyleSheetFileIsNotRead",
     {"-stylesheet", "STYLESHEET"},
     [] { return !qApp->styleSheet().isEmpty(); }},
    {"ReverseDoesNotMirrorTheLayout",
     {"-reverse"},
     [] { return QGuiApplication::isRightToLeft(); }},
    {"WindowTitleIsNotReplaced",
     {"-qwindowtitle", "Other"},
     [] { return TitleShown() != "Dolvane"; }},
    // The test runs with QT_QPA_PLATFORM=offscreen; the argument would override it.
    {"PlatformArgumentGivesWayToTheEnvironment",
     {"-platform", "minimal"},
     [] { return QGuiApplication::platformName() != "offscreen"; }},
    {"UnknownArgumentsAreDropped", {"file.txt", "--verbose"}, [] { return false; }},
};

INSTANTIATE_TEST_SUITE_P(Rows, PlatformOptionTest, testing::ValuesIn(kOptions),
                         [](const auto& info) { return std::string(info.param.reason); });

TEST_F(RuntimeInitTest, ScalingVariableStillTakesEffect) {
  ASSERT_EQ(setenv("QT_SCALE_FACTOR", "2", 1), 0);
  Init({});
  unsetenv("QT_SCALE_FACTOR");
  EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
  EXPECT_DOUBLE_EQ(qApp->devicePixelRatio(), 2.0);
}

// Without a display in the environment the program says so and ends, whatever platform its
// arguments name.
void InitWithPlatformArgumentAndNoDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
  static char program[] = "dolvane", option[] = "-platform", platform[] = "offscreen";
  static char* argv[] = {program, option, platform, nullptr};
  ui::RuntimeInit(3, argv);
  std::exit(0);
}

TEST(RuntimeInitDeathTest, WithoutADisplayAPlatformArgumentDoesNotStandInForOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(InitWithPlatformArgumentAndNoDisplay(), testing::ExitedWithCode(EXIT_FAILURE),
              "needs a graphical session");
}

}  // namespace
