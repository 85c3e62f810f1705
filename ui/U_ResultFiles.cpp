/*
 * Pools result files in one TEvaluation and saves its table as text. EvaluateFiles stops at the
 * first bad file, so the caller gets all of them counted or none. WriteTable takes its bytes from
 * TableText.
 */
#include "U_ResultFiles.h"

#include <QFile>
#include <QSaveFile>

#include "U_Quoted.h"
#include "U_Tr.h"

std::optional<TEvaluation> EvaluateFiles(const QStringList& paths, QString& refusal) {
  TEvaluation evaluation;
  for (const QString& path : paths) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      refusal = Tr(words::kCannotRead).arg(Quoted(path), file.errorString());
      return std::nullopt;
    }
    const QByteArray text = file.readAll();
    // Add returns a line number for text it refuses and nothing when the text was counted.
    if (const std::optional<int> line = evaluation.Add(
            std::string_view(text.constData(), static_cast<std::size_t>(text.size())))) {
      refusal = Tr(words::kNotAResult).arg(Quoted(path)).arg(*line);
      return std::nullopt;
    }
  }
  return evaluation;
}

QByteArray TableText(const TEvaluation& evaluation) {
  QByteArray text;
  for (const std::string& line : evaluation.TableLines())
    text.append(line.data(), static_cast<qsizetype>(line.size())).append('\n');
  return text;
}

bool WriteTable(const QString& path, const TEvaluation& evaluation, QString& error) {
  const QByteArray text = TableText(evaluation);
  QSaveFile file(path);
  // QSaveFile replaces the target only on commit, so a failed or short write leaves an existing
  // file as it was.
  if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
    return true;
  error = Tr(words::kCannotWrite).arg(Quoted(path), file.errorString());
  return false;
}
