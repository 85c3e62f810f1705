#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "U_Items.h"
#include "U_TreeDocument.h"
#include "U_TreeEdit.h"

class TInsertCommand final : public TTreeCommand {
 public:
  TInsertCommand(TTreeDocument& document, std::unique_ptr<TItem> key);
  QString Name() const override;

 private:
  bool Do() override;
  std::optional<TCourseKey> Undone() override;
  std::optional<TCourseKey> Redone() override;

  std::unique_ptr<TItem> FKey;  // until the first redo
  std::optional<TInsertEdit> FEdit;
};

class TDeleteCommand final : public TTreeCommand {
 public:
  // A key with two children gives way to the key `rule` names, now and on every redo.
  TDeleteCommand(TTreeDocument& document, std::unique_ptr<TItem> probe,
                 TDeleteRule rule = TDeleteRule::Predecessor);
  QString Name() const override;

 private:
  bool Do() override;
  std::optional<TCourseKey> Undone() override;
  std::optional<TCourseKey> Redone() override;

  std::unique_ptr<TItem> FProbe;  // until the first redo
  TDeleteRule FRule;
  std::optional<TDeleteEdit> FEdit;
};

class TInsertManyCommand final : public TTreeCommand {
 public:
  TInsertManyCommand(TTreeDocument& document, std::vector<std::unique_ptr<TItem>> keys);
  QString Name() const override;

 private:
  bool Do() override;
  std::optional<TCourseKey> Undone() override;
  std::optional<TCourseKey> Redone() override;

  std::vector<std::unique_ptr<TItem>> FKeys;  // until the first redo
  std::optional<TInsertManyEdit> FEdit;
};

// A whole tree in place of the document's: one read from a file, or made in one step.
class TReplaceTreeCommand final : public TTreeCommand {
 public:
  // `name` is what the menu calls the command; the kinds are the key kinds before and after.
  TReplaceTreeCommand(TTreeDocument& document, std::unique_ptr<TOrderedTree> tree, QString name,
                      TKeyKind kindBefore, TKeyKind kindAfter);
  QString Name() const override { return FName; }

 private:
  bool Do() override;
  std::optional<TCourseKey> Undone() override;
  std::optional<TCourseKey> Redone() override;
  std::optional<TKeyKind> KindAfterUndo() const override { return FKindBefore; }
  std::optional<TKeyKind> KindAfterRedo() const override { return FKindAfter; }

  std::unique_ptr<TOrderedTree> FTree;  // until the first redo
  std::optional<TReplaceEdit> FEdit;
  QString FName;
  TKeyKind FKindBefore;
  TKeyKind FKindAfter;
};
