#pragma once

#include <QString>

#include "U_Braille.h"
#include "U_Feature.h"

class QMimeData;

// Trees in files and the picture out of the window: a new empty tree, opening and saving a tree
// (the picture's menu, Ctrl+O and Ctrl+S, a file dropped on the window, the command line), the
// picture as PNG, SVG or PDF, the tactile picture, printing. Opening replaces the tree only once
// the whole file has been read correctly, in one step of the history.
class TTreeFiles final : public TFeature {
 public:
  using TFeature::TFeature;

  TActionTable Rows() override;

  // All keys gone in one step of the history, the kind of key kept.
  void NewEmptyClick();
  void OpenClick();
  void SaveClick();
  void SavePictureClick();
  void SaveTactileClick();
  void PrintClick();

  void OpenTreeFile(const QString& path);
  void SaveTreeFile(const QString& path);
  // The first local file among dropped URLs, or an empty text.
  static QString DroppedFile(const QMimeData* data);

 private:
  // What has been written in Braille, kept for the next tactile picture.
  TBraille FBraille;
  bool FLargeTactilePaper = false;
};
