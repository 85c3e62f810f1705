#include "U_Settings.h"

#include <algorithm>

#include <QSettings>

namespace {

const char* const kZoomKey = "Bild/Zoom";
const char* const kPathKey = "Bild/WegZeigen";
const char* const kStepwiseKey = "Bild/SchrittFuerSchritt";
const char* const kSuccessorKey = "Baum/LoeschenMitNachfolger";
const char* const kAlgorithmKey = "Bild/AlgorithmusZeigen";

int Clamped(int percent) {
  return std::clamp(percent, TSettings::kZoomSteps.front(), TSettings::kZoomSteps.back());
}

}  // namespace

void TSettings::Detach() {
  FValues = {};
  FRead = true;
  FDetached = true;
}

const TSettings::TValues& TSettings::Read() {
  if (FRead) return FValues;
  FRead = true;
  const QSettings settings;
  FValues.zoom = Clamped(settings.value(kZoomKey, 100).toInt());
  FValues.pathShown = settings.value(kPathKey, false).toBool();
  FValues.stepwise = settings.value(kStepwiseKey, false).toBool();
  FValues.successorDelete = settings.value(kSuccessorKey, false).toBool();
  FValues.algorithmShown = settings.value(kAlgorithmKey, false).toBool();
  return FValues;
}

void TSettings::SetZoom(int percent) {
  Read();
  FValues.zoom = Clamped(percent);
  if (!FDetached) QSettings().setValue(kZoomKey, FValues.zoom);
}

void TSettings::SetPathShown(bool shown) {
  Read();
  FValues.pathShown = shown;
  if (!FDetached) QSettings().setValue(kPathKey, shown);
}

void TSettings::SetStepwise(bool stepwise) {
  Read();
  FValues.stepwise = stepwise;
  if (!FDetached) QSettings().setValue(kStepwiseKey, stepwise);
}

void TSettings::SetSuccessorDelete(bool successor) {
  Read();
  FValues.successorDelete = successor;
  if (!FDetached) QSettings().setValue(kSuccessorKey, successor);
}

void TSettings::SetAlgorithmShown(bool shown) {
  Read();
  FValues.algorithmShown = shown;
  if (!FDetached) QSettings().setValue(kAlgorithmKey, shown);
}
