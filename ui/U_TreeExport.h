#pragma once

#include <QString>

class QWidget;
class TTreePicture;

// The picture out of the window: into a PNG, SVG or PDF file (chosen by the file's suffix) and
// onto paper. SVG and PDF are vector drawings with the keys as real text, made by the same
// drawing on another paint device; every form takes the path where it is shown, never the
// focus frame. SVG and printing come from a module the program loads when first asked for.

// Writes the picture at the widget's size; false, with a reason in `error`, where the
// file cannot be written or its type is none of the three.
bool ExportPicture(TTreePicture& picture, const QString& path, QString& error);

// The platform's print dialog with a preview; the picture on one page, scaled to fit it. False,
// with a reason in `error`, where printing is not to be had.
bool PrintWithPreview(TTreePicture& picture, QWidget* parent, QString& error);
// Prints the picture as a printer would, into a PDF file.
bool PrintToPdf(TTreePicture& picture, const QString& path, QString& error);
