#pragma once

#include <QString>

class QWidget;

#include "U_PracticeSet.h"

// A practice set on paper: a worksheet of its ten questions, each with its tree drawn as the
// program draws it and room to answer, and after it the solution on pages of its own, every model
// answer in the words of the lesson. A PDF, A4 upright, in the program's language.
//
// False, with `error`, where the file cannot be written.
bool WriteWorksheet(const QString& path, const TPracticeSet& set, QString& error);
// The same pages through the print dialog with a preview; into a PDF file as a printer would.
// False, with `error`, where printing is not to be had.
bool PrintWorksheetWithPreview(QWidget* parent, const TPracticeSet& set, QString& error);
bool PrintWorksheetToPdf(const QString& path, const TPracticeSet& set, QString& error);
