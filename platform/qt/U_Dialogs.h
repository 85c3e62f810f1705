#pragma once

#include <exception>
#include <functional>
#include <string>

#include <QString>

class QDialog;
class QDialogButtonBox;

// The platform's modal dialogs, which the program's own are made like: the input line, the
// message boxes, the display of an error that ended a command. Texts that come from the user or
// from keys are Windows-1252 bytes; the program's own captions and prompts are QStrings.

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

// "OK" and "Cancel", as every dialog of the program has them, closing the dialog.
QDialogButtonBox* OkCancelButtons(QDialog& dialog);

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
