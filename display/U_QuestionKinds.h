#pragma once

// The kinds of question, a class each, and what their checks share: the trees' keys found by
// text, and the feedback's sentence. Only the questions' own files include this; everyone else
// knows a question by TQuestion (U_Practice).

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "U_Practice.h"

namespace question {

std::string NodeText(const TBinTree* node);
const TItem* ItemAt(const TBinTree* node);
const TBinTree* NodeOf(const TBinTree* root, const std::string& text);
// The parent of the key `text`, and whether the key is its left child; none for the root or a
// key not in the tree.
std::optional<std::pair<const TBinTree*, bool>> ParentOf(const TBinTree* root,
                                                         const std::string& text);
int LevelIn(const TBinTree* root, const std::string& text);
bool Contains(const std::vector<std::string>& keys, const std::string& key);
// "Richtig: …" or "Falsch: …", with the mistake's sentence after it where there is one.
std::string Feedback(bool right, const std::string& reason, const std::string& mistake);
// The numbered marks of keys given, in order.
void NumberKeys(TPathMarks& marks, const std::vector<std::string>& given, const TDrawnTree& drawn,
                TKeyKind keys);
// "50, 30, 40": keys as sentences name them.
std::string KeysInWords(const std::vector<std::string>& keys);

}  // namespace question

// Insert and search: the way down, step by step, to where the key goes or is found.
class TWalkQuestion : public TQuestion {
 public:
  std::optional<std::string> Standing() const override;
  std::optional<std::pair<std::string, bool>> FreePlace() const override;
  TFeedback Step(bool left) override;
  TFeedback Stop() override;
  int StepsTaken() const override { return FStepsTaken; }
  std::string ModelAnswer() const override;
  const TPhrase& HintPhrase(TAnswerInput input) const override;
  bool IsWalk() const override { return true; }
  TPathMarks Marks(const TDrawnTree& drawn, TKeyKind keys) const override;

 protected:
  TWalkQuestion(TQuestionKind kind, TCommand command, std::unique_ptr<TOrderedTree> tree,
                std::unique_ptr<TItem> key, TDeleteRule rule);

 private:
  // Once done: the variant every step fitted, added to the feedback.
  void Finished(TFeedback& feedback) override;

  std::unique_ptr<TItem> FKey;
  int FStepsTaken = 0;
  // Each step's side given, the right side and the root's side.
  struct TWalkStep {
    bool given;
    bool right;
    bool rootSide;
  };
  std::vector<TWalkStep> FWalkSteps;
};

class TInsertQuestion final : public TWalkQuestion {
 public:
  TInsertQuestion(std::unique_ptr<TOrderedTree> tree, std::unique_ptr<TItem> key, TDeleteRule rule)
      : TWalkQuestion(TQuestionKind::Insert, TCommand::Insert, std::move(tree), std::move(key),
                      rule) {}
  std::string Text() const override;
};

class TSearchQuestion final : public TWalkQuestion {
 public:
  TSearchQuestion(std::unique_ptr<TOrderedTree> tree, std::unique_ptr<TItem> key, TDeleteRule rule)
      : TWalkQuestion(TQuestionKind::Search, TCommand::Search, std::move(tree), std::move(key),
                      rule) {}
  std::string Text() const override;
};

// Delete: the key that moves up (or none), and, where it leaves a place of its own, what takes it.
class TDeleteQuestion final : public TQuestion {
 public:
  TDeleteQuestion(std::unique_ptr<TOrderedTree> tree, std::unique_ptr<TItem> key, TDeleteRule rule);
  const TBinTree* Shown() const override;
  std::string Text() const override;
  std::string ModelAnswer() const override;
  const TPhrase& HintPhrase(TAnswerInput input) const override;
  TFeedback Choose(const std::optional<std::string>& key) override;
  bool AsksOldPlace() const override { return FStage == 1; }
  std::optional<std::string> NoneWords() const override;
  std::optional<std::string> FocusKey() const override;
  bool ShowsWhatItLeaves() const override { return true; }
  TPathMarks Marks(const TDrawnTree& drawn, TKeyKind keys) const override;

 private:
  TFeedback ChooseMovingUp(const std::optional<std::string>& key);
  TFeedback ChooseOldPlace(const std::optional<std::string>& key);
  // What takes the old place of the key that moved up (its child on the far side, or nothing),
  // and why.
  std::optional<std::string> OldPlaceKey() const;
  std::string OldPlaceReason() const;

  std::unique_ptr<TItem> FKey;
  std::unique_ptr<TOrderedTree> FAfter;  // the tree the delete leaves
  int FStage = 0;
};

// Traversal: the keys one after another in the order asked.
class TTraversalQuestion final : public TQuestion {
 public:
  TTraversalQuestion(std::unique_ptr<TOrderedTree> tree, TTraversal order, TDeleteRule rule);
  std::string Text() const override;
  std::string ModelAnswer() const override;
  const TPhrase& HintPhrase(TAnswerInput input) const override;
  TFeedback Give(const std::string& key) override;
  TFeedback AnswerWith(const std::string& key) override { return Give(key); }
  TPathMarks Marks(const TDrawnTree& drawn, TKeyKind keys) const override;
};

// Insert order: the keys in an order that builds this tree, each after the key it hangs under.
class TInsertOrderQuestion final : public TQuestion {
 public:
  TInsertOrderQuestion(std::unique_ptr<TOrderedTree> tree, TDeleteRule rule);
  std::string Text() const override;
  std::string ModelAnswer() const override;
  const TPhrase& HintPhrase(TAnswerInput input) const override;
  TFeedback Give(const std::string& key) override;
  TFeedback AnswerWith(const std::string& key) override { return Give(key); }
  TPathMarks Marks(const TDrawnTree& drawn, TKeyKind keys) const override;
};

// Search tree check: the key that breaks the order, or none where the tree is a search tree.
class TSearchTreeCheckQuestion final : public TQuestion {
 public:
  TSearchTreeCheckQuestion(TShownTree shown, TDeleteRule rule);
  const TBinTree* Shown() const override { return FShown.get(); }
  std::string Text() const override;
  std::string ModelAnswer() const override { return Reason(); }
  const TPhrase& HintPhrase(TAnswerInput input) const override;
  TFeedback Choose(const std::optional<std::string>& key) override;
  std::optional<std::string> Breaking() const override {
    return FBreak ? std::optional(FBreak->key) : std::nullopt;
  }
  std::optional<std::string> NoneWords() const override;
  std::optional<std::string> FocusKey() const override;
  TPathMarks Marks(const TDrawnTree& drawn, TKeyKind keys) const override;

 private:
  // Why the tree is a search tree, or which key breaks its order.
  std::string Reason() const;

  TShownTree FShown;
  // The key that breaks the order, the ancestor it breaks it with, and on which of its sides it
  // lies.
  struct TOrderBreak {
    std::string key;
    std::string ancestor;
    bool inLeftSubtree;
  };
  std::optional<TOrderBreak> FBreak;
};

// Most comparisons: how many a search in this tree takes at the most, typed or shown by a key of
// the deepest level.
class TMaxComparisonsQuestion final : public TQuestion {
 public:
  TMaxComparisonsQuestion(std::unique_ptr<TOrderedTree> tree, TDeleteRule rule);
  std::string Text() const override;
  std::string ModelAnswer() const override;
  const TPhrase& HintPhrase(TAnswerInput input) const override;
  TFeedback Choose(const std::optional<std::string>& key) override;
  TFeedback Count(int comparisons) override;
  bool TakesNumber() const override { return true; }
  TPathMarks Marks(const TDrawnTree&, TKeyKind) const override { return {}; }

 private:
  TFeedback CountAnswer(int comparisons, std::string given);
};
