#pragma once

#include <QStringList>

// Gives every caption of one menu level an access key: a caption
// with an ampersand keeps the key it marks; any other caption gets an ampersand before its first
// character that, taken in upper case, is a letter A to Z or a digit and is not yet the key of
// another item of the level. Separators ("-") are left alone.
QStringList WithAccessKeys(const QStringList& captions);
