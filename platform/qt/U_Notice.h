#pragma once

#include <QLabel>
#include <QString>

// A short message for assistive technology: a label that a screen reader knows as a notification
// and speaks as it is shown ("Benachrichtigung …" in Orca). Qt 6.4 has no announcement event, so
// saying a text shows the label anew with it.
//
// A notice without room (a size of 0 x 0) paints nothing; its owner shows the text itself where
// sighted users need it.
class TNotice final : public QLabel {
  Q_OBJECT

 public:
  explicit TNotice(QWidget* parent);

  // Shows the text, anew also when it is the text already shown, so that it is spoken again.
  void Say(const QString& text);

 signals:
  // Sent with every text said, also when no assistive technology listens.
  void Said(const QString& text);
};
