#pragma once
// Reading back a printed PDF file with poppler's command-line tools: the number of pages and
// the text that each page holds, as a reader of the file would find it.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>

namespace testing_support {

// The output of a poppler tool, or nothing if it could not run or failed.
inline std::optional<QString> RunPoppler(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return std::nullopt;
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The number of pages of the PDF file, or 0 if it is no readable PDF.
inline int PdfPageCount(const QString& path) {
  auto info = RunPoppler("pdfinfo", {path});
  if (!info) return 0;
  for (const QString& line : info->split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return 0;
}

// The text lines of one page (1-based), blank lines left out. Text drawn outside the clip of
// a block is still in the file and is found here too.
inline QStringList PdfPageLines(const QString& path, int page) {
  auto text = RunPoppler("pdftotext", {"-layout", "-f", QString::number(page), "-l",
                                       QString::number(page), path, "-"});
  QStringList lines;
  if (!text) return lines;
  for (const QString& line : text->split(QRegularExpression("[\n\f]")))
    if (!line.trimmed().isEmpty()) lines.append(line.trimmed());
  return lines;
}

}  // namespace testing_support
