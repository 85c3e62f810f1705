/*
 * Prepares what the commands need before they touch the tree: the dialog texts, a key made from
 * typed text, a suggestion, and the checks on an insert. One key is checked through its course,
 * many keys through a trial of the whole list, and both are held to the same level limit with the
 * same refusal sentence. The tree is only read here; inserting is left to the caller.
 */
#include "U_ElementCommands.h"

#include <set>

#include "U_CodePage.h"
#include "U_Random.h"
#include "U_SysUtils.h"
#include "U_TreeFile.h"
#include "U_Words.h"

namespace {

constexpr std::int32_t kSuggestionRange = 1000;
constexpr int kSuggestionLetters = 3;

}  // namespace

TElementDialog ElementDialog(TCommand command, TKeyKind kind) {
  const TPhrase& caption = command == TCommand::Insert   ? words::kInsert
                           : command == TCommand::Delete ? words::kDelete
                                                         : words::kSearch;
  // A text key has one prompt for all commands; only for integers does an insert ask differently
  // from a search or delete.
  const TPhrase& prompt = kind == TKeyKind::String      ? words::kPromptString
                          : command == TCommand::Insert ? words::kPromptNumber
                                                        : words::kPromptRoot;
  return {std::string(Say(caption)), std::string(Say(prompt))};
}

std::unique_ptr<TItem> MakeKey(TKeyKind kind, const std::string& text) {
  if (kind == TKeyKind::Integer) return std::make_unique<TIntegerObjekt>(StrToInt(text));
  return std::make_unique<TStringObjekt>(text);
}

namespace {

std::string TooDeep(std::int32_t levels) {
  const std::string why =
      Fill(words::kTooDeep, {std::to_string(levels), std::to_string(kMaxFileLevels)});
  return Fill(words::kNothingInserted, {why});
}

}  // namespace

std::string InsertRefusal(const TCourse& course) {
  // A key already there adds no level, so it passes at any depth. A new key may stand exactly on
  // level kMaxFileLevels; one level deeper is refused.
  if (course.command != TCommand::Insert || course.found || course.level <= kMaxFileLevels)
    return {};
  return TooDeep(course.level);
}

std::string InsertSuggestion(TKeyKind kind) {
  if (kind == TKeyKind::Integer) return IntToStr(Random(kSuggestionRange));
  std::string letters(kSuggestionLetters, 'a');
  for (char& letter : letters)
    letter = static_cast<char>('a' + Random(26));
  return letters;
}

std::string SortedText(const TOrderedTree& tree) {
  std::string text = Win1252(Say(words::kSorted));
  // The empty tree has no listing at all.
  if (const std::unique_ptr<TLinList> list = tree.SortedList()) {
    for (list->First(); !list->IsAtEnd(); list->Next())
      text += KeyText(list->GetItem()) + " | ";
  }
  return text;
}

TManyKeys PrepareManyKeys(const TOrderedTree& tree, std::string_view text, TKeyKind kind) {
  TManyKeys many;
  TKeyList list = ParseKeyList(text, kind);
  if (!list.error.empty()) {
    many.refusal = Fill(words::kNothingInserted, {list.error});
    return many;
  }
  if (list.keys.empty()) {
    many.outcome = Say(words::kNoKeysGiven);
    return many;
  }
  std::vector<const TItem*> order;
  // Kept in the order typed, because that order decides the tree's shape and so its depth: 1, 2, 3
  // makes a chain of three levels, 2, 1, 3 only two.
  for (const auto& key : list.keys)
    order.push_back(key.get());
  if (const std::int32_t levels = LevelsAfterInserting(tree.GetRoot(), order);
      levels > kMaxFileLevels) {
    many.refusal = TooDeep(levels);
    return many;
  }
  // A key counts as there when the tree holds it or it came earlier in the list.
  const auto before = [](const TItem* a, const TItem* b) {
    // Uses the tree's own comparison, so the set and the tree agree on which keys are equal. Equal
    // keys come before each other in neither direction, which the set needs to recognise a
    // duplicate.
    return DescentStep(*b, *a) == TDescentStep::Left;
  };
  std::set<const TItem*, decltype(before)> listed(before);
  std::size_t present = 0;
  for (const auto& key : list.keys) {
    // With 10 in the tree, the list 10, 20, 20 counts two as present: the 10 by the search, the
    // second 20 by the failed insert into the set. One key is left as inserted.
    if (tree.Search(*key) || !listed.insert(key.get()).second) ++present;
  }
  many.inserted = list.keys.size() - present;
  const std::string inserted = std::to_string(many.inserted);
  many.outcome = present == 0 ? Fill(words::kManyInserted, {inserted})
                 : present == 1
                     ? Fill(words::kManyInsertedOnePresent, {inserted})
                     : Fill(words::kManyInsertedPresent, {inserted, std::to_string(present)});
  // Duplicates are handed over too, so there may be more keys than `inserted` says.
  many.keys = std::move(list.keys);
  return many;
}
