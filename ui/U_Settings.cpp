/*
 * Keeps the picture's and the tree's options in memory, filled from the settings file in one go at
 * the first use. Setters share Write, which stores a value, saves it and emits Changed only where
 * it differs. The language stands apart: it is not among these values and changing it emits
 * nothing.
 */
#include "U_Settings.h"

#include <QSettings>

#include "U_Zoom.h"

namespace {

// Each option's key in the settings file.
const char* const kZoomKey = "Bild/Zoom";
const char* const kPathKey = "Bild/WegZeigen";
const char* const kStepwiseKey = "Bild/SchrittFuerSchritt";
const char* const kSuccessorKey = "Baum/LoeschenMitNachfolger";
const char* const kAlgorithmKey = "Bild/AlgorithmusZeigen";
const char* const kLanguageKey = "Sprache";

}  // namespace

QString TSettings::RememberedLanguage() {
  // The names the program gives itself once the application is made.
  const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                           QStringLiteral("baumdemo"), QStringLiteral("baumdemo"));
  return settings.value(kLanguageKey).toString();
}

void TSettings::RememberLanguage(const QString& code) {
  if (!FDetached) QSettings().setValue(kLanguageKey, code);
}

void TSettings::Detach() {
  FValues = {};
  // Counts as read, so that a later Read keeps the defaults and does not fetch the user's values.
  FRead = true;
  FDetached = true;
  emit Changed();
}

const TSettings::TValues& TSettings::Read() {
  if (FRead) return FValues;
  FRead = true;
  const QSettings settings;
  // A stored value that is no number reads as 0 and is raised to the least zoom.
  FValues.zoom = zoom::Clamped(settings.value(kZoomKey, zoom::kUsual).toInt());
  FValues.pathShown = settings.value(kPathKey, false).toBool();
  FValues.stepwise = settings.value(kStepwiseKey, false).toBool();
  FValues.successorDelete = settings.value(kSuccessorKey, false).toBool();
  FValues.algorithmShown = settings.value(kAlgorithmKey, false).toBool();
  return FValues;
}

template <typename T>
void TSettings::Write(T TValues::*field, const char* key, T value) {
  // Loads first: otherwise the comparison would be with a default, and a later first Read would
  // overwrite the new value.
  Read();
  if (FValues.*field == value) return;
  FValues.*field = value;
  if (!FDetached) QSettings().setValue(key, value);
  emit Changed();
}

void TSettings::SetZoom(int percent) {
  // Clamped before the comparison, so asking for 500 at 400 changes nothing and emits nothing.
  Write(&TValues::zoom, kZoomKey, zoom::Clamped(percent));
}

void TSettings::SetPathShown(bool shown) {
  Write(&TValues::pathShown, kPathKey, shown);
}

void TSettings::SetStepwise(bool stepwise) {
  Write(&TValues::stepwise, kStepwiseKey, stepwise);
}

void TSettings::SetSuccessorDelete(bool successor) {
  Write(&TValues::successorDelete, kSuccessorKey, successor);
}

void TSettings::SetAlgorithmShown(bool shown) {
  Write(&TValues::algorithmShown, kAlgorithmKey, shown);
}
