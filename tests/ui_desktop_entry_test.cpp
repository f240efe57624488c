// The desktop identity that the framework's initialisation takes from the executable's
// resources: the desktop entry's name given to the platform and the icon every window shows.
// This test program carries the same resources as Dolvane's executable.

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>
#include <algorithm>

#include "tests/support/gui_test.h"
#include "ui/desktop_entry.h"

// The resource macros name functions in the global namespace.
void DropDesktopResources() { Q_CLEANUP_RESOURCE(application); }
void RestoreDesktopResources() { Q_INIT_RESOURCE(application); }

namespace {

class DesktopEntryTest : public testing_support::GuiTest {
 protected:
  void TearDown() override {
    QGuiApplication::setWindowIcon(QIcon());
    QGuiApplication::setDesktopFileName({});
    GuiTest::TearDown();
  }

  static QList<int> WindowIconSizes() {
    QList<int> sides;
    for (const QSize& size : QGuiApplication::windowIcon().availableSizes()) sides << size.width();
    std::sort(sides.begin(), sides.end());
    return sides;
  }
};

// The window icon is the installed icon itself, at the sizes a task bar shows.
TEST_F(DesktopEntryTest, TheExecutableNamesItsEntryAndCarriesTheInstalledIcon) {
  ui::_ApplyDesktopIdentity();
  EXPECT_EQ(QGuiApplication::desktopFileName(), DOLVANE_APP_ID);
  ASSERT_EQ(WindowIconSizes(), (QList<int>{48, 128}));
  for (int size : {48, 128}) {
    SCOPED_TRACE(size);
    const QImage installed(QString(DOLVANE_ICON_DIR "/icon-%1.png").arg(size));
    ASSERT_FALSE(installed.isNull());
    const QImage shown = QGuiApplication::windowIcon().pixmap(size, size).toImage();
    // Compared in the pixmap's premultiplied form: taking the alpha back out is not exact, and
    // its rounding differs with the processor's vector instructions.
    EXPECT_EQ(shown, installed.convertToFormat(shown.format()));
  }
}

TEST_F(DesktopEntryTest, WithoutTheResourcesThePlatformsDefaultsStay) {
  DropDesktopResources();
  ui::_ApplyDesktopIdentity();
  RestoreDesktopResources();
  EXPECT_EQ(QGuiApplication::desktopFileName(), "");
  EXPECT_TRUE(QGuiApplication::windowIcon().isNull());
}

}  // namespace
