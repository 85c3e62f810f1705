#pragma once

#include <QString>

class QPrinter;
class QWidget;
class TTreePicture;

// The picture out of the window: into a PNG, SVG or PDF file (chosen by the file's suffix) and
// onto paper. SVG and PDF are vector drawings with the keys as real text, made by the same
// drawing on another paint device; every form takes the path where it is shown, never the
// focus frame.

// Writes the picture at the widget's size; false, with a German reason in `error`, where the
// file cannot be written or its type is none of the three.
bool ExportPicture(TTreePicture& picture, const QString& path, QString& error);

// Prints the picture on one page, scaled to fit it.
void PrintPicture(TTreePicture& picture, QPrinter& printer);
// The platform's print dialog with a preview.
void PrintWithPreview(TTreePicture& picture, QWidget* parent);
