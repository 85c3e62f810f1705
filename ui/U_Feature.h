#pragma once

#include <functional>

#include "U_Actions.h"
#include "U_Items.h"

class QMainWindow;
class TDialogs;
class TSettings;
class TTreeDocument;
class TTreePicture;

// What a feature of the window may use, and nothing more: the tree with its history, the
// demonstration's picture, the dialogs, the remembered options, the kind of key the commands
// make, and the window as the parent of what a feature opens.
class TFeatureContext {
 public:
  TFeatureContext() = default;
  TFeatureContext(const TFeatureContext&) = delete;
  TFeatureContext& operator=(const TFeatureContext&) = delete;
  virtual ~TFeatureContext() = default;

  virtual QMainWindow& Window() = 0;
  virtual TTreeDocument& TreeDocument() = 0;
  virtual TTreePicture& PaintBox() = 0;
  virtual TDialogs& Dialogs() = 0;
  virtual TSettings& Settings() = 0;
  virtual TKeyKind Kind() const = 0;
  // Runs a handler so that nothing it throws leaves it: the error box shows what it threw.
  virtual void Guarded(const std::function<void()>& handler) = 0;
  // The demonstration waits while the student practises: its commands greyed, its panel away.
  virtual void PauseDemonstration(bool paused) = 0;
};

// A feature of the window: it owns its state and its handlers, and adds its rows to the window's
// action table, from which the menus, the keys and F1 are made.
class TFeature {
 public:
  explicit TFeature(TFeatureContext& context) : FContext(context) {}
  TFeature(const TFeature&) = delete;
  TFeature& operator=(const TFeature&) = delete;
  virtual ~TFeature() = default;

  virtual TActionTable Rows() = 0;

 protected:
  TFeatureContext& Context() const { return FContext; }

 private:
  TFeatureContext& FContext;
};
