// The two pictures shared by the windows that show them.

#include "resources/pictures.h"

#include "tests/support/picture_folder.h"
#include "ui/controls.h"
#include "ui/picture.h"
#include "windows/about/AboutWnd.h"
#include "windows/main/ControlWnd.h"

namespace {

using PicturesTest = testing_support::PictureFolderTest;

TEST_F(PicturesTest, TheAboutWindowAndTheMainWindowGetTheVerySameLogo) {
  // Both pictures are provided before either window is built, because a picture that cannot be
  // opened leaves the canvas with nil.
  Provide("D2.png");
  Provide("Fallowen1.png");
  auto about = dolvane::shared::AboutWnd();
  auto window = dolvane::shared::ControlWnd();
  ASSERT_NE(about->Canvas1(), nullptr);
  ASSERT_NE(window->Canvas1()->Backdrop(), nullptr);
  // Pointers are compared, not sizes, so two separate loads of D2.png would fail here even with
  // the same pixels.
  EXPECT_EQ(about->Canvas1()->Backdrop(), window->Canvas1()->Backdrop());
  EXPECT_EQ(window->Canvas1()->Backdrop(), dolvane::shared::D2());
}

}  // namespace
