// The two pictures: opened from the resources on first use and then shared, tried again while
// the file is missing. This program runs from a folder with no resources beside it, so that
// the only pictures it finds are those of the folder a test points it at.

#include "resources/pictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/gui_test.h"
#include "ui/controls.h"
#include "ui/picture.h"
#include "windows/about/AboutWnd.h"
#include "windows/description/DescriptionWnd.h"
#include "windows/main/ControlWnd.h"

namespace {

class PicturesTest : public testing_support::GuiTest {
 protected:
  static void SetUpTestSuite() {
    dolvane::ControlWnd::InitClassTable();
    dolvane::AboutWnd::InitClassTable();
    dolvane::DescriptionWnd::InitClassTable();
  }

  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    ui::seams::SetResourceFolder(folder.path().toStdString());
  }

  void Provide(const char* file_name) {
    ASSERT_TRUE(
        QFile::copy(QDir(DOLVANE_TEST_RESOURCES).filePath(file_name), folder.filePath(file_name)));
  }

  QTemporaryDir folder;
};

// One scenario in order, since the accessors keep what they opened for the life of the program.
TEST_F(PicturesTest, AMissingFileGivesNilAndEveryUseTriesAgainUntilItOpens) {
  // ctest runs each test in a process of its own; in one run of them all, this one must come
  // first.
  if (dolvane::shared::D2() || dolvane::shared::Fallowen1())
    GTEST_SKIP() << "the pictures were opened earlier in this process";
  EXPECT_EQ(dolvane::shared::D2(), nullptr);
  EXPECT_EQ(dolvane::shared::D2(), nullptr);
  EXPECT_EQ(dolvane::shared::Fallowen1(), nullptr);

  // Only the help icon there: the help canvas shows it, both logo canvases get nil, and every
  // window is built all the same.
  Provide("Fallowen1.png");
  auto window = dolvane::shared::ControlWnd();
  ASSERT_NE(window->Canvas2()->Backdrop(), nullptr);
  EXPECT_EQ(window->Canvas2()->Backdrop(), dolvane::shared::Fallowen1());
  EXPECT_EQ(window->Canvas2()->Backdrop()->Width(), 33);
  EXPECT_EQ(window->Canvas1()->Backdrop(), nullptr);
  EXPECT_NE(window->Canvas1(), nullptr);
  auto about = dolvane::shared::AboutWnd();
  if (auto logo = about->Canvas1()) {
    EXPECT_EQ(logo->Backdrop(), nullptr);
  }

  // The logo arrives: the next window built gets it, and from then on the same object.
  Provide("D2.png");
  window->Close();
  window = dolvane::shared::ControlWnd();
  const auto logo = window->Canvas1()->Backdrop();
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->Width(), 122);
  EXPECT_EQ(dolvane::shared::D2(), logo);

  // Once opened, a picture is never read again.
  ASSERT_TRUE(QFile::remove(folder.filePath("D2.png")));
  EXPECT_EQ(dolvane::shared::D2(), logo);
}

TEST_F(PicturesTest, TheAboutWindowAndTheMainWindowGetTheVerySameLogo) {
  Provide("D2.png");
  Provide("Fallowen1.png");
  auto about = dolvane::shared::AboutWnd();
  auto window = dolvane::shared::ControlWnd();
  ASSERT_NE(about->Canvas1(), nullptr);
  ASSERT_NE(window->Canvas1()->Backdrop(), nullptr);
  EXPECT_EQ(about->Canvas1()->Backdrop(), window->Canvas1()->Backdrop());
  EXPECT_EQ(window->Canvas1()->Backdrop(), dolvane::shared::D2());
}

}  // namespace
