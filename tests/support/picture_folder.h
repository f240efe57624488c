#pragma once
// The picture tests' resource folder: a folder of the test's own, empty at first, that a test
// fills with the program's pictures one by one. Their programs run from a folder with no
// resources beside it, so that the only pictures they find are those put here.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/gui_test.h"
#include "tests/support/window_classes.h"
#include "ui/picture.h"

namespace testing_support {

class PictureFolderTest : public GuiTest {
 protected:
  static void SetUpTestSuite() { InitWindowClasses(); }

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
