#include "ui/desktop_entry.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>

#include "ui/exceptions.h"

namespace ui {

void _ApplyDesktopIdentity() {
  CheckMainThread();
  QFile id(":/application/id");
  if (id.open(QIODevice::ReadOnly))
    QGuiApplication::setDesktopFileName(QString::fromUtf8(id.readAll()).trimmed());

  // QIcon takes any file name, even of a missing file, and is then no longer null; it is given
  // only the pictures that are there.
  const QDir icons(":/application/icons");
  QIcon icon;
  for (const QString& picture : icons.entryList(QDir::Files)) icon.addFile(icons.filePath(picture));
  if (!icon.isNull()) QGuiApplication::setWindowIcon(icon);
}

}  // namespace ui
