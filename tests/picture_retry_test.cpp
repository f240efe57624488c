// While opening a picture gives nil, every later use of its accessor tries the file again; once
// it opens, it is kept. The accessors keep what they opened for the life of the process, so the
// scenario is a program of its own: nothing has opened a picture when it starts.

#include <QFile>

#include "resources/pictures.h"
#include "tests/support/picture_folder.h"
#include "ui/controls.h"
#include "ui/picture.h"
#include "windows/about/AboutWnd.h"
#include "windows/main/ControlWnd.h"

namespace {

using PictureRetryTest = testing_support::PictureFolderTest;

// One scenario in order, since the accessors keep what they opened.
TEST_F(PictureRetryTest, AMissingFileGivesNilAndEveryUseTriesAgainUntilItOpens) {
  // The folder is empty and there are no resources beside the program: a picture found now
  // came from a place the program must not look in.
  ASSERT_EQ(dolvane::shared::D2(), nullptr);
  EXPECT_EQ(dolvane::shared::D2(), nullptr);
  ASSERT_EQ(dolvane::shared::Fallowen1(), nullptr);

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
  ASSERT_NE(about->Canvas1(), nullptr);
  EXPECT_EQ(about->Canvas1()->Backdrop(), nullptr);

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

}  // namespace
