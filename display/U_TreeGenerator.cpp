/*
 * Makes the keys for a requested tree and inserts them one by one into a new tree, so that their
 * order alone decides its shape. One generator, seeded per request, draws distinct numbers; these
 * are sorted, put middles first or left as drawn, and only then turned into integer or text items.
 * Reshuffling leaves this path early and shuffles copies of the given tree's keys instead. The
 * remaining functions put shapes and results into words.
 */
#include "U_TreeGenerator.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "U_Random.h"
#include "U_TreeMeasures.h"
#include "U_Words.h"

namespace {

constexpr std::uint32_t kSmallRange = 99;
constexpr char kConsonants[] = "bdfgklmnprstwz";
constexpr char kVowels[] = "aeiou";
// One less than the array's size, whose last char is the terminating NUL, so that no remainder in
// Word can pick it.
constexpr std::uint32_t kConsonantCount = sizeof(kConsonants) - 1;
constexpr std::uint32_t kVowelCount = sizeof(kVowels) - 1;
// Syllables of three letters, enough for most trees; longer words beyond.
constexpr std::uint32_t kShortWords = kConsonantCount * kVowelCount * kConsonantCount;

// The n-th word of lower-case letters: consonant, vowel, consonant, and a vowel more beyond the
// short words.
std::string Word(std::uint32_t n, bool longWords) {
  // The digits of n choose the letters, the first letter from the lowest digit: 0 is "bab", 1 is
  // "dab", 14 is "beb". Below 980, or 4900 for long words, no two numbers share a word.
  std::string word;
  word += kConsonants[n % kConsonantCount];
  n /= kConsonantCount;
  word += kVowels[n % kVowelCount];
  n /= kVowelCount;
  word += kConsonants[n % kConsonantCount];
  n /= kConsonantCount;
  if (longWords) word += kVowels[n % kVowelCount];
  return word;
}

// `count` distinct numbers below `range`, in the order drawn: each drawn again while it has
// been drawn before.
std::vector<std::uint32_t> Draw(TSeededRandom& random, std::uint32_t count, std::uint32_t range) {
  // Needs count <= range, or the loop would never end. GenerateKeys keeps to this; its tightest
  // case is 99 out of 99.
  std::vector<bool> drawn(range, false);
  std::vector<std::uint32_t> numbers;
  numbers.reserve(count);
  while (numbers.size() < count) {
    const std::uint32_t number = random.Below(range);
    if (drawn[number]) continue;
    drawn[number] = true;
    numbers.push_back(number);
  }
  return numbers;
}

// The sorted keys in the order that gives the least height: the middle key, then the middles of
// both halves, level by level.
template <typename TKey>
std::vector<TKey> MiddlesFirst(std::vector<TKey> sorted) {
  std::vector<TKey> order;
  order.reserve(sorted.size());
  // Half-open index ranges still to be split, oldest first. The keys 1 to 7 come out as 4, 2, 6,
  // 1, 3, 5, 7 and fill exactly three levels.
  std::deque<std::pair<std::size_t, std::size_t>> ranges{{0, sorted.size()}};
  while (!ranges.empty()) {
    const auto [begin, end] = ranges.front();
    ranges.pop_front();
    if (begin >= end) continue;
    const std::size_t middle = begin + (end - begin) / 2;
    // The middle belongs to neither half, so no key is moved from twice.
    order.push_back(std::move(sorted[middle]));
    ranges.emplace_back(begin, middle);
    ranges.emplace_back(middle + 1, end);
  }
  return order;
}

// Walks the tree with a stack of its own, so a long chain needs no deep recursion. The keys are
// copied, and the tree stays as it was.
std::vector<std::unique_ptr<TItem>> ReshuffledKeys(TSeededRandom& random, const TBinTree* current) {
  std::vector<std::unique_ptr<TItem>> keys;
  std::vector<const TBinTree*> pending{current};
  while (!pending.empty()) {
    const TBinTree* node = pending.back();
    pending.pop_back();
    if (TBinTree::IsEmpty(node)) continue;
    if (auto copy = CopyKey(static_cast<const TItem&>(*TBinTree::GetItem(node))))
      keys.push_back(std::move(copy));
    // Right is pushed first so that left is popped first. The shuffle starts from this fixed
    // order, which lets the same tree and seed give the same result.
    pending.push_back(TBinTree::GetRight(node));
    pending.push_back(TBinTree::GetLeft(node));
  }
  random.Shuffle(keys);
  return keys;
}

}  // namespace

std::vector<std::unique_ptr<TItem>> GenerateKeys(const TTreeRequest& request,
                                                 const TBinTree* current) {
  TSeededRandom random(request.seed);
  if (request.shape == TTreeShape::Reshuffled) return ReshuffledKeys(random, current);

  // A count of 0 or less becomes 1, one above 1000 becomes 1000.
  const auto count = static_cast<std::uint32_t>(std::clamp(request.count, 1, kMaxGenerated));
  const bool text = request.kind == TKeyKind::String;
  // Long words begin above 490 keys, so at least half the words stay unused and Draw rarely has to
  // repeat itself for long.
  const bool longWords = count > kShortWords / 2;
  const std::uint32_t range =
      text ? (longWords ? kShortWords * kVowelCount : kShortWords)
           : std::max(kSmallRange, count <= kSmallRange ? kSmallRange : 10 * count);
  // Drawn before the shape is looked at: the same seed, count and kind give the same keys for each
  // shape handled below, only in another order.
  std::vector<std::uint32_t> drawn = Draw(random, count, range);
  // Words are ordered by their letters, numbers by their value: sort what is inserted in order.
  const auto before = [&](std::uint32_t a, std::uint32_t b) {
    // For texts the numbers' own order would be wrong: 1 is less than 14, but "dab" comes after
    // "beb".
    return text ? Word(a, longWords) < Word(b, longWords) : a < b;
  };
  switch (request.shape) {
    case TTreeShape::Ascending:
      std::sort(drawn.begin(), drawn.end(), before);
      break;
    case TTreeShape::Descending:
      // Swapping the arguments keeps the comparison strict, as std::sort requires; negating it
      // would not.
      std::sort(drawn.begin(), drawn.end(), [&](auto a, auto b) { return before(b, a); });
      break;
    case TTreeShape::Balanced:
      std::sort(drawn.begin(), drawn.end(), before);
      drawn = MiddlesFirst(std::move(drawn));
      break;
    case TTreeShape::Random:
    case TTreeShape::Reshuffled:
      break;
  }
  std::vector<std::unique_ptr<TItem>> keys;
  keys.reserve(drawn.size());
  for (const std::uint32_t n : drawn) {
    if (text) {
      keys.push_back(std::make_unique<TStringObjekt>(Word(n, longWords)));
    } else {
      keys.push_back(std::make_unique<TIntegerObjekt>(static_cast<std::int32_t>(n + 1)));
    }
  }
  return keys;
}

std::unique_ptr<TOrderedTree> GenerateTree(const TTreeRequest& request, const TBinTree* current) {
  auto tree = std::make_unique<TOrderedTree>();
  for (std::unique_ptr<TItem>& key : GenerateKeys(request, current))
    tree->Insert(std::move(key));
  return tree;
}

std::string_view ShapeName(TTreeShape shape) {
  switch (shape) {
    case TTreeShape::Random:
      return Say(words::kShapeRandom);
    case TTreeShape::Ascending:
      return Say(words::kShapeAscending);
    case TTreeShape::Descending:
      return Say(words::kShapeDescending);
    case TTreeShape::Balanced:
      return Say(words::kShapeBalanced);
    case TTreeShape::Reshuffled:
      break;
  }
  return Say(words::kShapeReshuffled);
}

std::string GeneratedOutcome(TTreeShape shape, const TOrderedTree& tree, std::uint32_t number) {
  // Counted on the finished tree, not taken from the request.
  const TTreeMeasures measures = MeasureTree(tree.GetRoot());
  const std::string keys = std::to_string(measures.keys);
  const std::string levels = Counted(measures.levels, words::kOneLevel, words::kLevels);
  std::string outcome = shape == TTreeShape::Reshuffled
                            ? Fill(words::kReshuffled, {keys, levels})
                            : Fill(words::kGenerated, {keys, ShapeName(shape), levels});
  if (shape == TTreeShape::Random || shape == TTreeShape::Reshuffled)
    outcome += Fill(words::kGeneratedNumber, {std::to_string(number)});
  return outcome;
}

std::string OfferedShapeName(TTreeShape shape) {
  if (shape == TTreeShape::Reshuffled) return std::string(Say(words::kShapeSameReshuffled));
  return std::string(ShapeName(shape));
}
