#pragma once

#include <QString>

#include "U_LearningPackage.h"

// A learning package written as a file: a zip with the manifest and the program's web page with
// the set in it. The page is the one the package installs beside the program (or the one the
// build made, or the one BAUMDEMO_PAGE names).
//
// False, with `error`, where the page is missing or the file cannot be written.
bool WriteLearningPackage(const QString& path, const TLearningPackage& package, QString& error);
