/*
 * Loads application pictures by plain file name, trying folders in order: the test override if one
 * is set, then resources beside the executable, then ../share/dolvane relative to it. The first
 * folder that holds a loadable image wins, and if none does the result is nil.
 */
#include "ui/picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QStandardPaths>

#include "ui/exceptions.h"

namespace ui {
namespace {
std::string& ResourceFolderOverride() {
  static std::string folder;
  return folder;
}

QStringList ResourceFolders() {
  QStringList folders;
  // An empty override adds no folder, so clearing it restores the default search.
  if (!ResourceFolderOverride().empty())
    folders << QString::fromStdString(ResourceFolderOverride());
  const QString app_dir = QCoreApplication::applicationDirPath();
  folders << app_dir + "/resources" << app_dir + "/../share/dolvane";
  return folders;
}
}  // namespace

Picture::Picture(const QImage& image) : image_(std::make_unique<QImage>(image)) {}
Picture::~Picture() = default;
std::int64_t Picture::Width() const { return image_->width(); }
std::int64_t Picture::Height() const { return image_->height(); }

std::shared_ptr<Picture> Picture::_OpenFromApp(std::string_view file_name) {
  CheckMainThread();
  const QString name = QString::fromUtf8(file_name.data(), qsizetype(file_name.size()));
  // A name that leaves the folder is no resource of ours.
  if (name.isEmpty() || name.contains('/') || name.contains('\\') || name == "..") return nullptr;
  for (const QString& folder : ResourceFolders()) {
    QImage image;
    // A file that exists but fails to load is skipped as if it were missing, and the search goes
    // on to the next folder.
    if (image.load(QDir(folder).filePath(name))) return std::make_shared<Picture>(image);
  }
  return nullptr;
}

namespace seams {
void SetResourceFolder(std::string folder) { ResourceFolderOverride() = std::move(folder); }
}  // namespace seams

}  // namespace ui
