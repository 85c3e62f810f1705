/*
 * Adds access keys to the unmarked captions of a menu level, and runs a menu modally, with its
 * first usable item active when it was opened from the keyboard.
 */
#include "U_Menus.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QTimer>

namespace {

bool IsKeyCharacter(QChar upper) {
  return (upper >= u'A' && upper <= u'Z') || (upper >= u'0' && upper <= u'9');
}

// The key an ampersand marks in the caption, or a null QChar; "&&" stands for a plain "&".
QChar MarkedKey(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] != u'&') return caption[i + 1].toUpper();
    // Skips the pair's second ampersand, so that in "&&&X" only the third one marks a key.
    ++i;
  }
  return {};
}

}  // namespace

QStringList WithAccessKeys(const QStringList& captions) {
  QSet<QChar> taken;
  // Marked keys are collected first, so an earlier caption cannot take a later one's: "Open"
  // before "&Ok" becomes "O&pen".
  for (const QString& caption : captions) {
    if (const QChar key = MarkedKey(caption); !key.isNull()) taken.insert(key);
  }
  QStringList result;
  for (const QString& caption : captions) {
    QString marked = caption;
    if (caption != u"-" && MarkedKey(caption).isNull()) {
      for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar upper = caption[i].toUpper();
        if (IsKeyCharacter(upper) && !taken.contains(upper)) {
          taken.insert(upper);
          marked.insert(i, u'&');
          break;
        }
      }
    }
    result.append(marked);
  }
  return result;
}

void ExecMenu(QMenu& menu, QPoint globalPosition, bool fromKeyboard) {
  if (fromKeyboard) {
    // exec blocks in its own event loop, so the choice is queued beforehand and runs once the menu
    // is open.
    QTimer::singleShot(0, &menu, [&menu] {
      if (!menu.isVisible()) return;
      for (QAction* action : menu.actions()) {
        if (action->isEnabled() && !action->isSeparator()) {
          menu.setActiveAction(action);
          return;
        }
      }
    });
  }
  menu.exec(globalPosition);
}
