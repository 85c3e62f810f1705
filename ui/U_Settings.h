#pragma once

#include <QObject>
#include <QString>

// The options the program remembers between runs, in one typed object that every feature of a
// window shares: read from QSettings once, when first asked for (so that the start does not wait
// for them), written when they change, and each change told to everyone at once through Changed.
class TSettings final : public QObject {
  Q_OBJECT

 public:
  explicit TSettings(QObject* parent = nullptr) : QObject(parent) {}

  // The size of the picture's keys in percent (50 to 400); kept within that range.
  int Zoom() { return Read().zoom; }
  void SetZoom(int percent);
  // The last command's course over the picture.
  bool PathShown() { return Read().pathShown; }
  void SetPathShown(bool shown);
  // That course one comparison at a time.
  bool Stepwise() { return Read().stepwise; }
  void SetStepwise(bool stepwise);
  // A key with two children gives way to the smallest key on its right, not the greatest on its
  // left.
  bool SuccessorDelete() { return Read().successorDelete; }
  void SetSuccessorDelete(bool successor);
  // The panel with the algorithm of the last command beside the picture.
  bool AlgorithmShown() { return Read().algorithmShown; }
  void SetAlgorithmShown(bool shown);
  // The language chosen in the window ("de", "en"), which the next start speaks; read before the
  // application is made (the program's settings by their names), empty where none was chosen.
  static QString RememberedLanguage();
  void RememberLanguage(const QString& code);
  // From now on the options start from their defaults and nothing is read or written: for a
  // picture made without a window, which must not depend on what a user chose.
  void Detach();

 signals:
  void Changed();

 private:
  struct TValues {
    int zoom = 100;
    bool pathShown = false;
    bool stepwise = false;
    bool successorDelete = false;
    bool algorithmShown = false;
  };
  const TValues& Read();
  // Sets the option and writes it under `key`, where it has changed.
  template <typename T>
  void Write(T TValues::*field, const char* key, T value);

  TValues FValues;
  bool FRead = false;
  bool FDetached = false;
};
