#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

// The program's modal dialogs. Texts that come from the user or from keys are Windows-1252 bytes;
// the program's own captions and prompts are QStrings.

// Asks for one line of text: the caption, the prompt, and an input line that holds `value`, all
// selected, and takes at most 255 characters that Windows-1252 can hold. True after "OK", with
// `value` set to the line; false after "Cancel", Esc or the close box, with `value` unchanged.
bool InputQuery(const QString& caption, const QString& prompt, std::string& value);

// Asks for many lines at once: the caption, the prompt and a multi-line field. True after "OK",
// with `text` set to the field's text; false after "Cancel", Esc or the close box.
bool InputLines(const QString& caption, const QString& prompt, QString& text);

// A message box with the application's title, the text, no icon and one "OK" button.
void ShowMessage(const std::string& text);

// A note of the program's own: a box with the application's title and the
// information icon.
void ShowInformation(const QString& text);

// A warning of the program's own: an error box with the application's title.
void ShowWarning(const QString& text);

// The platform's file dialogs for a tree file: the chosen file, or an empty text after "Cancel".
QString GetOpenFileName(const QString& caption);
QString GetSaveFileName(const QString& caption);
// The save dialog for a picture: PNG, SVG or PDF.
QString GetPictureFileName(const QString& caption);
// The save dialog for the tactile picture: a PDF on A4 or A3 paper (`largePaper` says which was
// chosen) or the outline in Braille as text.
QString GetTactileFileName(const QString& caption, bool& largePaper);

// What the dialog for a tree made in one step asks: how many keys, which of the shapes offered
// (an index into them), and the number that makes the same tree again (0 for a new one).
struct TGenerateAnswer {
  int count = 15;
  int shape = 0;
  std::uint32_t number = 0;
};
// The dialog itself: OK gives the answer, Cancel, Esc and the close box leave it unchanged.
bool AskTreeToGenerate(const QStringList& shapes, int maxCount, std::uint32_t maxNumber,
                       TGenerateAnswer& answer);

// The answers of the dialog that starts a practice set: its number (0 for a new one), the
// kinds of question asked (one flag a kind offered; at least one is on) and the kind of key.
struct TPracticeAnswer {
  std::uint32_t number = 0;
  std::vector<bool> kinds;
  bool texts = false;
  bool successor = false;  // the delete rule of the set
};
bool AskPractice(const QStringList& kinds, std::uint32_t maxNumber, TPracticeAnswer& answer);
// A text file to write to, for a result handed in.
QString GetTextFileName(const QString& caption);
// Practice results to read together, one or more.
QStringList GetResultFileNames(const QString& caption);
// A table, one row a string with its cells parted by tabs: the first row its heading, the second
// its columns' names; true where the user asks to save it.
bool ShowTable(const QString& caption, const QStringList& rows);

// The program's modal dialogs, each a named function: the window and the picture ask through
// this, so that a test can answer every box the program opens.
class TDialogs {
 public:
  TDialogs() = default;
  TDialogs(const TDialogs&) = delete;
  TDialogs& operator=(const TDialogs&) = delete;
  virtual ~TDialogs() = default;

  virtual bool InputQuery(const QString& caption, const QString& prompt, std::string& value) = 0;
  virtual bool InputLines(const QString& caption, const QString& prompt, QString& text) = 0;
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void ShowInformation(const QString& text) = 0;
  virtual void ShowWarning(const QString& text) = 0;
  virtual void ShowException(const std::exception& error) = 0;
  virtual QString GetOpenFileName(const QString& caption) = 0;
  virtual QString GetSaveFileName(const QString& caption) = 0;
  virtual QString GetPictureFileName(const QString& caption) = 0;
  virtual QString GetTactileFileName(const QString& caption, bool& largePaper) = 0;
  virtual bool AskTreeToGenerate(const QStringList& shapes, int maxCount, std::uint32_t maxNumber,
                                 TGenerateAnswer& answer) = 0;
  virtual bool AskPractice(const QStringList& kinds, std::uint32_t maxNumber,
                           TPracticeAnswer& answer) = 0;
  virtual QString GetTextFileName(const QString& caption) = 0;
  virtual QStringList GetResultFileNames(const QString& caption) = 0;
  virtual bool ShowTable(const QString& caption, const QStringList& rows) = 0;
};

// The real, modal ones below.
class TPlatformDialogs final : public TDialogs {
 public:
  bool InputQuery(const QString& caption, const QString& prompt, std::string& value) override;
  bool InputLines(const QString& caption, const QString& prompt, QString& text) override;
  void ShowMessage(const std::string& text) override;
  void ShowInformation(const QString& text) override;
  void ShowWarning(const QString& text) override;
  void ShowException(const std::exception& error) override;
  QString GetOpenFileName(const QString& caption) override;
  QString GetSaveFileName(const QString& caption) override;
  QString GetPictureFileName(const QString& caption) override;
  QString GetTactileFileName(const QString& caption, bool& largePaper) override;
  bool AskTreeToGenerate(const QStringList& shapes, int maxCount, std::uint32_t maxNumber,
                         TGenerateAnswer& answer) override;
  bool AskPractice(const QStringList& kinds, std::uint32_t maxNumber,
                   TPracticeAnswer& answer) override;
  QString GetTextFileName(const QString& caption) override;
  QStringList GetResultFileNames(const QString& caption) override;
  bool ShowTable(const QString& caption, const QStringList& rows) override;
};

// The display of an error that ended a command: an error box with the application's title and
// the error's message, completed to a sentence.
void ShowException(const std::exception& error);

// Runs an event handler so that no exception leaves it: an error that escapes the handler ends it
// and goes to `show` (the error box, unless the caller has another display). Should `show`
// itself fail, the program ends rather than let the exception reach the event loop.
void Guarded(const std::function<void()>& handler,
             const std::function<void(const std::exception&)>& show = ShowException) noexcept;

// The name the program goes by in its message boxes: the executable's file name without folder
// and without everything from its first full stop on, capitalised ("baumdemo" gives "Baumdemo").
QString ApplicationTitle();
QString ApplicationTitleFor(const QString& executablePath);
