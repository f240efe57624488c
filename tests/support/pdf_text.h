#pragma once
// Reading back a printed PDF file with poppler's command-line tools: the number of pages, the
// text that each page holds, its words and its title, as a reader of the file would find them.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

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

// The words of a text in order, one blank between them: line breaks and wrapping left out.
inline std::string Words(const QString& text) {
  return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).join(' ').toStdString();
}

// Every word that a reader of the PDF file finds on all its pages, in order, one blank
// between them.
inline std::string PdfWords(const QString& path) {
  return Words(RunPoppler("pdftotext", {path, "-"}).value_or(QString()));
}

// The document title that the PDF file carries; empty when it has none.
inline std::string PdfTitle(const QString& path) {
  for (const QString& line : RunPoppler("pdfinfo", {path}).value_or(QString()).split('\n'))
    if (line.startsWith("Title:")) return line.mid(6).trimmed().toStdString();
  return {};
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
