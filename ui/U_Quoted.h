#pragma once

#include <QFileInfo>
#include <QString>

#include "U_Words.h"

// A text in the language's quotation marks, „so“ or “so”, by the one rule the program's words
// follow.
inline QString Quoted(const QString& text) {
  return QString::fromStdString(::Quoted(text.toStdString()));
}

// A file by its name, quoted: „baum.txt“.
inline QString QuotedFileName(const QString& path) {
  return Quoted(QFileInfo(path).fileName());
}
