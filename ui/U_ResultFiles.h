#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "U_PracticeRecord.h"

// A class's practice results read from their files, for the window and the command line alike.

// The companions read and counted together; none where a file cannot be read or is not a result,
// with `refusal` naming the file and, where it is not a result, the line.
std::optional<TEvaluation> EvaluateFiles(const QStringList& paths, QString& refusal);
// The table as UTF-8 text, one line a row, fields parted by tabs.
QByteArray TableText(const TEvaluation& evaluation);
// Writes the table; false, with `error`, where it cannot.
bool WriteTable(const QString& path, const TEvaluation& evaluation, QString& error);
