#pragma once

#include <QPoint>
#include <QStringList>

class QMenu;

// Gives every caption of one menu level an access key: a caption
// with an ampersand keeps the key it marks; any other caption gets an ampersand before its first
// character that, taken in upper case, is a letter A to Z or a digit and is not yet the key of
// another item of the level. Separators ("-") are left alone.
QStringList WithAccessKeys(const QStringList& captions);

// Opens a menu at a point of the screen and waits for it. Opened from the keyboard, the menu
// starts on its first item that can be chosen, as a screen reader expects.
void ExecMenu(QMenu& menu, QPoint globalPosition, bool fromKeyboard);
