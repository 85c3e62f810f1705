#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "U_Dialogs.h"

// What the dialog for a tree made in one step asks: how many keys, which of the shapes offered
// (an index into them), and the number that makes the same tree again (0 for a new one).
struct TGenerateAnswer {
  int count = 15;
  int shape = 0;
  std::uint32_t number = 0;
};

// The answers of the dialog that starts a practice set: its number (0 for a new one), the
// kinds of question asked (one flag a kind offered; at least one is on) and the kind of key; and
// whether the set is to be practised, or saved as a learning package, or printed as a worksheet.
struct TPracticeAnswer {
  enum class TUse { Practise, Package, Worksheet };
  std::uint32_t number = 0;
  std::vector<bool> kinds;
  bool texts = false;
  bool successor = false;  // the delete rule of the set
  TUse use = TUse::Practise;
};

// Every modal dialog the window and its features open, each once: the platform's input line and
// message boxes, and the features' own dialogs. The window asks through this, so that a test can
// answer every box the program opens by overriding it; these are the real, modal ones.
class TDialogs {
 public:
  TDialogs() = default;
  TDialogs(const TDialogs&) = delete;
  TDialogs& operator=(const TDialogs&) = delete;
  virtual ~TDialogs() = default;

  // The platform's: see U_Dialogs.h.
  virtual bool InputQuery(const QString& caption, const QString& prompt, std::string& value);
  virtual bool InputLines(const QString& caption, const QString& prompt, QString& text);
  virtual void ShowMessage(const std::string& text);
  virtual void ShowInformation(const QString& text);
  virtual void ShowWarning(const QString& text);
  virtual void ShowException(const std::exception& error);

  // The file dialogs for a tree file: the chosen file, or an empty text after "Cancel".
  virtual QString GetOpenFileName(const QString& caption);
  virtual QString GetSaveFileName(const QString& caption);
  // The save dialog for a picture: PNG, SVG or PDF.
  virtual QString GetPictureFileName(const QString& caption);
  // The save dialog for the tactile picture: a PDF on A4 or A3 paper (`largePaper` says which
  // was chosen) or the outline in Braille as text.
  virtual QString GetTactileFileName(const QString& caption, bool& largePaper);
  // The dialog for a tree made in one step: OK gives the answer, Cancel, Esc and the close box
  // leave it unchanged.
  virtual bool AskTreeToGenerate(const QStringList& shapes, int maxCount, std::uint32_t maxNumber,
                                 TGenerateAnswer& answer);
  // The dialog that starts a practice set; OK only with a kind of question chosen.
  virtual bool AskPractice(const QStringList& kinds, std::uint32_t maxNumber,
                           TPracticeAnswer& answer);
  // A text file to write to, for a result handed in.
  virtual QString GetTextFileName(const QString& caption);
  // A learning package: how many right answers pass it, then where it goes.
  virtual bool AskMastery(int& mastery);
  virtual QString GetPackageFileName(const QString& caption, const QString& suggested);
  // Practice results to read together, one or more.
  virtual QStringList GetResultFileNames(const QString& caption);
  // A table, one row a string with its cells parted by tabs: the first row its heading, the
  // second its columns' names; true where the user asks to save it.
  virtual bool ShowTable(const QString& caption, const QStringList& rows);
};
