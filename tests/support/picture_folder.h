#pragma once
// The picture tests' resource folder: a folder of the test's own, empty at first, that a test
// fills with the program's pictures one by one. Their programs run from a folder with no
// resources beside it, so that the only pictures they find are those put here.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/gui_test.h"
#include "ui/picture.h"
#include "windows/about/AboutWnd.h"
#include "windows/description/DescriptionWnd.h"
#include "windows/main/ControlWnd.h"

namespace testing_support {

class PictureFolderTest : public GuiTest {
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

  // Copies one of the program's pictures into the folder.
  void Provide(const char* file_name) {
    ASSERT_TRUE(
        QFile::copy(QDir(DOLVANE_TEST_RESOURCES).filePath(file_name), folder.filePath(file_name)));
  }

  QTemporaryDir folder;
};

}  // namespace testing_support
