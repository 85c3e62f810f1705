#pragma once

#include <QString>

#include "U_PracticeSet.h"

// A practice set on paper: a worksheet of its ten questions, each with its tree drawn as the
// program draws it and room to answer, and after it the solution on pages of its own, every model
// answer in the words of the lesson. A PDF, A4 upright, in the program's language.
//
// False, with `error`, where the file cannot be written.
bool WriteWorksheet(const QString& path, const TPracticeSet& set, QString& error);
