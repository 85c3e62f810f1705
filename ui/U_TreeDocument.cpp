/*
 * Turns the replies of the tree's session into the window's signals: a redraw goes out as Changed,
 * followed by HistoryChanged where the reply was kept, and a beep without a redraw as Refused.
 */
#include "U_TreeDocument.h"

#include "U_Tr.h"

TTreeDocument::TTreeDocument(QObject* parent) : QObject(parent) {}

void TTreeDocument::Show(const TTreeReply& reply) {
  // A reply with neither redraw nor beep passes silently.
  if (!reply.redraw) {
    if (reply.beep) emit Refused(FromUtf8(reply.said));
    return;
  }
  // A course brings its own outcome; every other change says its sentence.
  emit Changed(
      {reply.course, reply.focus, reply.course ? QString() : FromUtf8(reply.said), reply.kind});
  if (reply.kept) emit HistoryChanged();
}

QString TTreeDocument::UndoText() const {
  return FromUtf8(FSession.History().UndoText());
}

QString TTreeDocument::RedoText() const {
  return FromUtf8(FSession.History().RedoText());
}

void TTreeDocument::ClearHistory() {
  FSession.ClearHistory();
  emit HistoryChanged();
}
