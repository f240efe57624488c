// The application id: the desktop entry's name given to the platform, and the icon found under
// the id in the hicolor theme beside the executable, which every window then shows.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>
#include <QTemporaryDir>
#include <algorithm>

#include "tests/support/gui_test.h"
#include "ui/desktop_entry.h"

namespace {

constexpr char kId[] = "org.example.Probe";

class DesktopEntryTest : public testing_support::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_TRUE(theme.isValid());
    ui::seams::SetIconThemeFolder(theme.path().toStdString());
  }

  void TearDown() override {
    ui::seams::SetIconThemeFolder({});
    QGuiApplication::setWindowIcon(QIcon());
    QGuiApplication::setDesktopFileName({});
    GuiTest::TearDown();
  }

  // Writes a square picture of that size as <size>x<size>/apps/<file_name> in the theme.
  void AddPicture(int size, const QString& file_name) {
    const QString folder = QString("%1x%1/apps").arg(size);
    ASSERT_TRUE(QDir(theme.path()).mkpath(folder));
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(QDir(theme.path()).filePath(folder + "/" + file_name), "PNG"));
  }

  static QList<int> WindowIconSizes() {
    QList<int> sides;
    for (const QSize& size : QGuiApplication::windowIcon().availableSizes()) sides << size.width();
    std::sort(sides.begin(), sides.end());
    return sides;
  }

  QTemporaryDir theme;
};

// Up to 128 pixels: larger ones only slow the first window down.
TEST_F(DesktopEntryTest, EveryReadablePictureUnderTheIdUpTo128PixelsBecomesTheWindowIcon) {
  AddPicture(48, QString(kId) + ".png");
  AddPicture(128, QString(kId) + ".png");
  AddPicture(256, QString(kId) + ".png");
  // Another program's icon, and a file under the id that is no picture.
  AddPicture(64, "org.example.Other.png");
  ASSERT_TRUE(QDir(theme.path()).mkpath("32x32/apps"));
  QFile broken(theme.filePath(QString("32x32/apps/") + kId + ".png"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a picture");
  broken.close();

  ui::SetApplicationId(kId);
  EXPECT_EQ(QGuiApplication::desktopFileName(), kId);
  EXPECT_EQ(WindowIconSizes(), (QList<int>{48, 128}));
}

TEST_F(DesktopEntryTest, WithoutAnIconTheWindowsKeepTheDefaultButTheEntryIsNamed) {
  AddPicture(48, "org.example.Other.png");
  ui::SetApplicationId(kId);
  EXPECT_EQ(QGuiApplication::desktopFileName(), kId);
  EXPECT_TRUE(QGuiApplication::windowIcon().isNull());

  ui::seams::SetIconThemeFolder(theme.filePath("missing").toStdString());
  ui::SetApplicationId(kId);
  EXPECT_TRUE(QGuiApplication::windowIcon().isNull());
}

// The build tree holds the program's icons where the installed layout puts them, relative to
// the executables, so that the program run from the build tree shows its icon too.
TEST_F(DesktopEntryTest, TheBuildTreeHoldsTheProgramsIconBesideTheExecutables) {
  ui::seams::SetIconThemeFolder({});
  ui::SetApplicationId(DOLVANE_APP_ID);
  EXPECT_EQ(WindowIconSizes(), (QList<int>{48, 128}));
}

}  // namespace
