#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "U_Course.h"
#include "U_DrawnTree.h"
#include "U_Items.h"
#include "U_OrderedTree.h"
#include "U_PathMarks.h"
#include "U_Words.h"

// Practice: questions on small trees, where the student predicts each step of a command and
// every step is checked at once, with the reason in the words of the lesson and, for a wrong
// step, the name of the mistake it matches. Keys are Windows-1252, as the tree holds them;
// questions, feedback and results are UTF-8 sentences. The sets these questions come in are in
// U_PracticeSet.

// How a student answers: with the keyboard, or by tapping the picture and the page's buttons. The
// instructions are in the words of the one used.
enum class TAnswerInput { Keys, Taps };

// The first four are the commands' own; the last three ask what the tree as a whole means: is it
// a search tree at all, in which order were its keys inserted, how long can a search take.
enum class TQuestionKind {
  Insert,
  Search,
  Delete,
  Traversal,
  SearchTreeCheck,
  InsertOrder,
  MaxComparisons,
};

// Each kind of question once: the code a set's name gives it in a result file, its id in a
// result file's lines, and what a person reads. The rows stand in the order the practice dialog
// offers them; a kind's code and id are its own, whatever its place here or in the enum, so that
// every result saved reads the same ever after.
struct TQuestionKindRow {
  TQuestionKind kind;
  char code;
  std::string_view id;
  const TPhrase* name;
};
inline constexpr TQuestionKindRow kQuestionKindTable[] = {
    {TQuestionKind::Insert, '1', "einfuegen", &words::kInsert},
    {TQuestionKind::Search, '2', "suchen", &words::kSearch},
    {TQuestionKind::Delete, '3', "loeschen", &words::kDelete},
    {TQuestionKind::Traversal, '4', "durchlauf", &words::kTraversal},
    {TQuestionKind::SearchTreeCheck, '5', "suchbaum", &words::kKindSearchTreeCheck},
    {TQuestionKind::InsertOrder, '6', "reihenfolge", &words::kKindInsertOrder},
    {TQuestionKind::MaxComparisons, '7', "vergleiche", &words::kKindMaxComparisons},
};
// The row of a kind; the row of a code or an id, none for one that names no kind.
const TQuestionKindRow& RowOf(TQuestionKind kind);
const TQuestionKindRow* RowOfCode(char code);
const TQuestionKindRow* RowOfId(std::string_view id);

// The mistakes the checks recognise; Other for a wrong answer that matches none of them. The last
// three are whole wrong variants of an algorithm, named where several steps fit one of them.
enum class TMistake {
  RightAtGreater,        // went right at a key greater than the one sought
  LeftAtSmaller,         // went left at a key smaller than the one sought
  StoppedEarly,          // answered at a key although the way goes on
  WentPastFound,         // went on past the key sought
  OtherDeleteRule,       // the key the other delete rule moves up
  ChildNotReplacement,   // a child of the deleted key, which does not move up
  OtherTraversal,        // the next key of another traversal, which the keys so far fit
  AlreadyGiven,          // a key of the order given before
  NoneForOneChild,       // "none" for a key whose one child moves up
  LeafParent,            // a leaf's parent named as moving up
  ChildBeforeParent,     // Preorder or Levelorder: a key before its parent
  LevelSkipped,          // Levelorder: a key of a deeper level before its own level is done
  ParentBeforeChildren,  // Postorder: a key before the keys below it
  SmallerSkipped,        // Inorder: a key before a smaller one
  ParentOnly,            // a search tree check that compared only with the parent
  OrderedKeyBlamed,      // a key in order with every key above it named as breaking the order
  InsertedBeforeParent,  // a key given before the key it hangs under
  AssumedBalanced,       // the levels of a balanced tree of as many keys
  CountedKeys,           // every key counted as a comparison
  SidesSwapped,          // variant: every step to the other side
  RootOnly,              // variant: every step from a comparison with the root
  OtherRuleAlways,       // variant: the other delete rule, every time
  NotChildOfMovedUp,     // a delete's old place: a key that is no child of the key that moved up
  Other,
};

// The questions' trees: 6 to 15 keys, at most 5 levels; for counting comparisons also a chain of
// 5 to 9 keys, one a level.
inline constexpr int kFewestPracticeKeys = 6;
inline constexpr int kMostPracticeKeys = 15;
inline constexpr std::int32_t kMostPracticeLevels = 5;
inline constexpr std::int32_t kFewestChainLevels = 5;
inline constexpr std::int32_t kMostChainLevels = 9;

// The answer to one step, checked.
struct TFeedback {
  bool right = false;
  std::optional<TMistake> mistake;  // for a wrong answer that matches a known mistake
  std::string text;                 // "Richtig: 37 ist kleiner als 44, also links."
  bool questionDone = false;
};

// One answer as the result lists it: what was given ("links", "hier", "35", "keiner") and
// whether it was right.
struct TGivenAnswer {
  std::string given;
  bool right = false;
  std::optional<TMistake> mistake;
};

// The tree a question shows: a search tree, or for "Ist das ein Suchbaum?" one that may break the
// order at one key.
using TShownTree = std::unique_ptr<TBinTree>;

// One question on its own tree, of one kind: each kind is a class of its own (U_QuestionKinds)
// behind this interface, with its question, its checks and its mistakes. The student's place
// always lies on the right way: after a wrong step the right one is taken, and the question goes
// on from there. An answer a kind does not take is none: its feedback is empty.
class TQuestion {
 public:
  TQuestion(const TQuestion&) = delete;
  TQuestion& operator=(const TQuestion&) = delete;
  virtual ~TQuestion() = default;

  TQuestionKind Kind() const { return FKind; }
  // The tree to draw now: after a delete is answered, the tree it leaves.
  virtual const TBinTree* Shown() const { return FTree->GetRoot(); }
  // "Wo wird 37 eingefügt?", "Preorder: welcher Schlüssel kommt als Nächstes?"; a delete's second
  // step asks its own.
  virtual std::string Text() const = 0;
  // The right answer in words, for a worksheet's solution: "Weg: 50, 30, 40; 37 wird hier
  // eingefügt, als linkes Kind von 40".
  virtual std::string ModelAnswer() const = 0;
  // How it is answered on the picture: "Pfeil links und rechts …", or in taps.
  std::string Hint(TAnswerInput input = TAnswerInput::Keys) const {
    return std::string(Say(HintPhrase(input)));
  }
  // The key of an insert, search or delete.
  std::string Key() const { return FCourse.key.Text(); }
  TDeleteRule Rule() const { return FCourse.rule; }
  const TCourse& Course() const { return FCourse; }

  // Insert and search: where the student stands, a key, or (none) the free place beside
  // `FreePlace()` at the end of a way that finds nothing.
  virtual std::optional<std::string> Standing() const { return std::nullopt; }
  // The free place the way ends at where nothing is found: its key and side.
  virtual std::optional<std::pair<std::string, bool>> FreePlace() const { return std::nullopt; }
  // A step down from where the student stands, or "the way ends here".
  virtual TFeedback Step(bool /*left*/) { return {}; }
  virtual TFeedback Stop() { return {}; }
  // The comparisons made so far.
  virtual int StepsTaken() const { return 0; }

  // Delete: the key that moves up, or none for "keiner"; then, where it had a place of its own,
  // what takes that place. Search tree check: the key that breaks the order, or none for "ist ein
  // Suchbaum". Counting comparisons: a key on the level the answer names.
  virtual TFeedback Choose(const std::optional<std::string>& /*key*/) { return {}; }
  // Delete: the key that moved up has been named, and what takes its old place is asked.
  virtual bool AsksOldPlace() const { return false; }

  // Traversal: the next key; insert order: a key whose parent is in. The keys given so far (the
  // right ones, in order).
  virtual TFeedback Give(const std::string& /*key*/) { return {}; }
  const std::vector<std::string>& Given() const { return FGiven; }
  const std::vector<std::string>& Expected() const {
    return FOrders[static_cast<std::size_t>(FOrder)];
  }

  // Counting comparisons: the number of comparisons, typed.
  virtual TFeedback Count(int /*comparisons*/) { return {}; }
  // Search tree check: the key that breaks the order, if any.
  virtual std::optional<std::string> Breaking() const { return std::nullopt; }

  // How a key or a click on the picture answers it. A walk goes down key by key and onto the free
  // places; any other kind is answered with a key (AnswerWith), some with none too (Del), one
  // with a number typed.
  virtual bool IsWalk() const { return false; }
  virtual TFeedback AnswerWith(const std::string& key) { return Choose(key); }
  // The answer "none" where the kind takes one ("keiner", "nichts", "ein Suchbaum"); Del gives it.
  virtual std::optional<std::string> NoneWords() const { return std::nullopt; }
  bool TakesNone() const { return NoneWords().has_value(); }
  virtual bool TakesNumber() const { return false; }
  // The key the focus belongs on now, where the kind names one.
  virtual std::optional<std::string> FocusKey() const { return std::nullopt; }
  // Once done it shows the tree it leaves, and asks its first question again.
  virtual bool ShowsWhatItLeaves() const { return false; }
  // What lies over its picture.
  virtual TPathMarks Marks(const TDrawnTree& drawn, TKeyKind keys) const = 0;

  bool Done() const { return FDone; }
  // Right once done without a wrong answer.
  bool Right() const;
  const std::vector<TGivenAnswer>& Answers() const { return FAnswers; }
  // The whole wrong variant the steps fitted, once named.
  std::optional<TMistake> Pattern() const { return FPattern; }
  // Names the variant, for the answers it explains (a set sees the delete rule's across its
  // questions).
  void NamePattern(TMistake variant);

 protected:
  // On `tree` (null for a tree of the kind's own, which sets FOrders itself).
  TQuestion(TQuestionKind kind, std::unique_ptr<TOrderedTree> tree, TTraversal order,
            TDeleteRule rule);
  // Every traversal's order of the tree under `root`.
  void ReadOrders(const TBinTree* root);
  TFeedback Answer(std::string given, bool right, std::optional<TMistake> mistake, std::string text,
                   bool done);
  virtual const TPhrase& HintPhrase(TAnswerInput input) const = 0;
  // A kind's last word once the question is done (a walk's variant).
  virtual void Finished(TFeedback& /*feedback*/) {}

  std::unique_ptr<TOrderedTree> FTree;
  TCourse FCourse;
  TTraversal FOrder;
  // Every traversal's order of the tree, to tell one from another.
  std::vector<std::vector<std::string>> FOrders;
  std::vector<std::string> FGiven;

 private:
  TQuestionKind FKind;
  std::vector<TGivenAnswer> FAnswers;
  std::optional<TMistake> FPattern;
  bool FDone = false;
};

// A question of `kind` on `tree`: about `key` (insert, search, delete) or in `order` (traversal).
std::unique_ptr<TQuestion> NewQuestion(TQuestionKind kind, std::unique_ptr<TOrderedTree> tree,
                                       std::unique_ptr<TItem> key, TTraversal order,
                                       TDeleteRule rule);
// "Ist das ein Suchbaum?" on a tree that need not be one.
std::unique_ptr<TQuestion> NewSearchTreeCheck(TShownTree shown, TDeleteRule rule);

// The steps down (true for left) from the drawn key `from` to the key `to`, and then to the free
// place on `side` of it where one is given; none where `to` does not lie below `from`.
std::optional<std::vector<bool>> StepsDown(const TDrawnTree& drawn, int from, int to,
                                           std::optional<bool> side = std::nullopt);

// The nodes of a question's tree in a traversal's order.
std::vector<const TBinTree*> TreeNodes(const TBinTree* root, TTraversal order);

// "Einfügen", "Suchen", "Löschen", "Durchlauf", …
std::string_view QuestionKindName(TQuestionKind kind);
// The mistake's name as the result counts it: "rechts abgebogen bei größerem Schlüssel".
std::string_view MistakeName(TMistake mistake);
// The delete rule as a set's number shows it: "Vorgänger", "Nachfolger".
std::string_view RuleName(TDeleteRule rule);
