#pragma once

#include <QString>

// The functions of the module with SVG, printing and zip archives (U_Paper), which the program
// loads when one of them is first asked for: from the folder BAUMDEMO_PAPER_DIR names, from
// where the package installs it, or from the program's own folder (a build). Null, with why in
// `error`, where the module cannot be loaded.
template <typename TFunction>
TFunction* PaperFunction(const char* name, QString& error);

// The function named, as the dynamic loader gives it.
void (*PaperFunctionNamed(const char* name, QString& error))();

template <typename TFunction>
TFunction* PaperFunction(const char* name, QString& error) {
  return reinterpret_cast<TFunction*>(PaperFunctionNamed(name, error));
}
