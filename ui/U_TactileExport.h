#pragma once

#include <QString>

#include "U_Braille.h"
#include "U_DrawnTree.h"
#include "U_TactileLayout.h"

// The tree for a blind reader, chosen by the file's suffix: a PDF for swell paper and tactile
// printers (".pdf", the paper landscape, one page or more), or the indented outline in Unicode
// Braille for a Braille display or an embosser's software (".txt", UTF-8). False, with a
// reason in `error`, where the file cannot be written or its type is neither.
bool ExportTactile(const TDrawnTree& drawn, const QString& path, TPaperSize paper,
                   TBraille& braille, QString& error);

// "A4" or "A3" (either case) as paper; false for anything else.
bool TactilePaperNamed(const QString& name, TPaperSize& paper);
