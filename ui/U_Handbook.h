#pragma once

#include <QString>

class QWidget;

// The user's handbook, in the program's language, in a window of its own beside `owner` (the
// program carries it, made from docs/handbuch); a second call brings the open one to the front.
void ShowHandbook(QWidget& owner);
// Where the program carries the handbook of its language.
QString HandbookSource();
