#include "ui/desktop_entry.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QSize>

#include "ui/exceptions.h"

namespace ui {
namespace {
constexpr int kLargestWindowIcon = 128;

std::string& IconThemeFolderOverride() {
  static std::string folder;
  return folder;
}

QString IconThemeFolder() {
  if (!IconThemeFolderOverride().empty()) return QString::fromStdString(IconThemeFolderOverride());
  return QCoreApplication::applicationDirPath() + "/../share/icons/hicolor";
}
}  // namespace

void SetApplicationId(std::string_view application_id) {
  CheckMainThread();
  const QString id = QString::fromUtf8(application_id.data(), qsizetype(application_id.size()));
  QGuiApplication::setDesktopFileName(id);

  // QIcon takes any file name, even of a missing file, and is then no longer null; only files
  // that read as pictures are given to it. Larger ones are left out: a task bar shows none so
  // large, and reading them and handing them to the window system would delay the first window
  // by milliseconds. A desktop that wants more takes the entry's icon from the theme.
  const QDir theme(IconThemeFolder());
  QIcon icon;
  for (const QString& size : theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString file = theme.filePath(size + "/apps/" + id + ".png");
    QImageReader picture(file);
    if (!picture.canRead()) continue;
    const QSize pixels = picture.size();
    if (pixels.width() <= kLargestWindowIcon && pixels.height() <= kLargestWindowIcon)
      icon.addFile(file, pixels);
  }
  if (!icon.isNull()) QGuiApplication::setWindowIcon(icon);
}

namespace seams {
void SetIconThemeFolder(std::string folder) { IconThemeFolderOverride() = std::move(folder); }
}  // namespace seams

}  // namespace ui
