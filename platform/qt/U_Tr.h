#pragma once

#include <QString>
#include <string_view>

#include "U_Words.h"

// A UTF-8 sentence of the catalog's, for Qt.
inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A phrase of the catalog in the program's language, for Qt; its numbered places are filled
// with QString::arg, which reads %1 … %9 as the catalog writes them.
inline QString Tr(const TPhrase& phrase) {
  return FromUtf8(Say(phrase));
}
