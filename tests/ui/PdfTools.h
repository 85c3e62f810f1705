#pragma once

// What poppler's tools read from a PDF, and the program run as from a shell without a display.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The text of a PDF's pages, and their number, as poppler reads them.
inline QString PdfText(const QString& path) {
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
  text.waitForFinished();
  return QString::fromUtf8(text.readAllStandardOutput());
}

// A line of what pdfinfo says of a PDF, after its label ("Pages:", "Page size:").
inline QString PdfInfo(const QString& path, const QString& label) {
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {path});
  info.waitForFinished();
  for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(u'\n')) {
    if (line.startsWith(label)) return line.mid(label.size()).trimmed();
  }
  return {};
}

inline int PdfPages(const QString& path) {
  const QString pages = PdfInfo(path, QStringLiteral("Pages:"));
  return pages.isEmpty() ? -1 : pages.toInt();
}

// No display, and no settings of the user's.
inline QProcessEnvironment WithoutDisplay(const QString& home) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  environment.insert(QStringLiteral("HOME"), home);  // no settings of the user's
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
  return environment;
}
