#include "U_TreeFile.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <utility>
#include <vector>

#include "U_CodePage.h"
#include "U_Items.h"
#include "U_SysUtils.h"
#include "U_Words.h"

namespace {

constexpr std::string_view kNumbersLine = "#Zahlen";
constexpr std::string_view kTextsLine = "#Texte";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The lines read, or keys inserted, in one part of a reading: a long one tells its progress and
// may be cancelled between parts.
constexpr std::size_t kPartSize = 4096;

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  return text;
}

// Reads the keys of a file's text line by line.
class TKeyReader {
 public:
  explicit TKeyReader(std::string_view text) : FText(text) {
    if (FText.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      FText.remove_prefix(kByteOrderMark.size());
    }
  }

  // The next key; null at the end of the text or at a bad line (then Error is set).
  std::unique_ptr<TItem> Next() {
    while (FAt < FText.size()) {
      std::size_t end = FText.find('\n', FAt);
      if (end == std::string_view::npos) end = FText.size();
      std::string_view line = FText.substr(FAt, end - FAt);
      FAt = end + 1;
      ++FLine;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (std::unique_ptr<TItem> key = KeyOf(line)) {
        FLastKeyKind = FKind;
        return key;
      }
      if (!FError.empty()) return nullptr;
    }
    return nullptr;
  }

  std::size_t Line() const { return FLine; }
  std::size_t Done() const { return std::min(FAt, FText.size()); }
  const std::string& Error() const { return FError; }
  // The kind of the last key read; numbers before the first.
  TKeyKind LastKeyKind() const { return FLastKeyKind; }

 private:
  // The key of a line, or null for a line without one (or a bad line).
  std::unique_ptr<TItem> KeyOf(std::string_view line) {
    if (!line.empty() && line.front() == '#') {
      if (line == kNumbersLine) {
        FKind = TKeyKind::Integer;
        return nullptr;
      }
      if (line == kTextsLine) {
        FKind = TKeyKind::String;
        return nullptr;
      }
      if (line == "#" || line.substr(0, 2) == "# ") return nullptr;  // a comment
      if (FKind == TKeyKind::String && line.substr(0, 2) == "##") {
        line.remove_prefix(1);  // a text that begins with "#"
      } else {
        FError = Fill(words::kNoKind, {Quoted(line)});
        return nullptr;
      }
      return TextKey(line);
    }
    if (FKind == TKeyKind::String) return TextKey(line);
    // A plain decimal number, by far the most common line, is read at once.
    std::int32_t value = 0;
    const char* last = line.data() + line.size();
    if (const auto [end, failure] = std::from_chars(line.data(), last, value);
        failure == std::errc() && end == last) {
      return std::make_unique<TIntegerObjekt>(value);
    }
    return NumberKey(Trimmed(line));
  }

  std::unique_ptr<TItem> TextKey(std::string_view line) {
    TWin1252Result text = Win1252FromUtf8(line);
    if (text.invalidUtf8) {
      FError = Say(words::kNoUtf8);
    } else if (!text.refused.empty()) {
      FError = Fill(words::kNotInWindows1252, {Quoted(text.refused)});
    } else if (text.bytes.size() > static_cast<std::size_t>(kMaxInputLength)) {
      FError = Fill(words::kTooLong, {std::to_string(kMaxInputLength)});
    } else {
      return std::make_unique<TStringObjekt>(std::move(text.bytes));
    }
    return nullptr;
  }

  std::unique_ptr<TItem> NumberKey(std::string_view line) {
    if (line.empty()) return nullptr;  // blank lines among numbers are left out
    // Decimal numbers directly; everything else as the input line reads it ("$1F", "+7").
    std::int32_t value = 0;
    const char* first = line.data();
    const char* last = line.data() + line.size();
    const auto [end, failure] = std::from_chars(first, last, value);
    if (failure == std::errc() && end == last) return std::make_unique<TIntegerObjekt>(value);
    if (failure == std::errc::result_out_of_range && end == last) {
      FError = Fill(words::kOutOfRange, {Quoted(line)});
      return nullptr;
    }
    try {
      return std::make_unique<TIntegerObjekt>(StrToInt(std::string(line)));
    } catch (const EConvertError&) {
      const TWin1252Result text = Win1252FromUtf8(line);
      FError = text.invalidUtf8 ? std::string(Say(words::kNoUtf8))
                                : Fill(words::kNoInteger, {Quoted(line)});
      return nullptr;
    }
  }

  std::string_view FText;
  std::size_t FAt = 0;
  std::size_t FLine = 0;
  TKeyKind FKind = TKeyKind::Integer;
  TKeyKind FLastKeyKind = TKeyKind::Integer;
  std::string FError;
};

}  // namespace

std::int32_t LevelsAfterInserting(const TBinTree* root, const std::vector<const TItem*>& keys) {
  // A new key hangs below its nearest neighbour in order, the one of the two that came later,
  // which is the deeper one; the order is the tree's own (Equal, then Greater, of the key there).
  // The tree's keys come first, root first, each subtree after its root: that builds its shape.
  const auto less = [](const TItem* a, const TItem* b) {
    return DescentStep(*b, *a) == TDescentStep::Left;  // b is greater than a
  };
  std::map<const TItem*, std::int32_t, decltype(less)> levels(less);
  std::int32_t deepest = 0;
  const auto add = [&](const TItem* key) {
    const auto next = levels.lower_bound(key);
    if (next != levels.end() && !less(key, next->first)) return;  // already there
    std::int32_t level = 1;
    if (next != levels.end()) level = next->second + 1;
    if (next != levels.begin()) level = std::max(level, std::prev(next)->second + 1);
    deepest = std::max(deepest, level);
    levels.emplace_hint(next, key, level);
  };
  std::vector<const TBinTree*> pending;
  if (root) pending.push_back(root);
  while (!pending.empty()) {
    const TBinTree* node = pending.back();
    pending.pop_back();
    add(static_cast<const TItem*>(TBinTree::GetItem(node)));
    if (const TBinTree* right = TBinTree::GetRight(node)) pending.push_back(right);
    if (const TBinTree* left = TBinTree::GetLeft(node)) pending.push_back(left);
  }
  for (const TItem* key : keys)
    add(key);
  return deepest;
}

TKeyList ParseKeyList(std::string_view text, TKeyKind kind) {
  TKeyList list;
  // Read as the lines of a file of this kind: texts a line each, numbers split up first.
  std::string lines = kind == TKeyKind::String ? std::string(kTextsLine) + '\n' : std::string();
  std::size_t count = 0;
  if (kind == TKeyKind::String) {
    for (std::size_t at = 0; at <= text.size();) {
      std::size_t end = text.find('\n', at);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(at, end - at);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      // A line of blanks is as blank as an empty one.
      if (line.find_first_not_of(" \t") != std::string_view::npos) {
        if (line.front() == '#') lines += '#';
        lines.append(line).append("\n");
      }
      at = end + 1;
    }
  } else {
    std::string token;
    for (char c : std::string(text) + ' ') {
      if (c == ' ' || c == '\t' || c == ',' || c == ';' || c == '\n' || c == '\r') {
        if (!token.empty()) lines += std::exchange(token, {}) + '\n';
      } else {
        token += c;
      }
    }
  }
  TKeyReader reader(lines);
  while (std::unique_ptr<TItem> key = reader.Next()) {
    ++count;
    list.keys.push_back(std::move(key));
  }
  if (!reader.Error().empty()) {
    list.error = Fill(words::kNthKey, {std::to_string(count + 1), reader.Error()});
    list.keys.clear();
  }
  return list;
}

std::optional<std::string> WriteTreeFile(const TBinTree* root, std::string* error) {
  std::string text = std::string(Say(words::kTreeFileHeader)) + '\n';
  TKeyKind kind = TKeyKind::Integer;
  // Root first, then the left subtree, then the right one.
  std::vector<const TBinTree*> pending;
  if (root) pending.push_back(root);
  while (!pending.empty()) {
    const TBinTree* node = pending.back();
    pending.pop_back();
    if (const TBinTree* right = TBinTree::GetRight(node)) pending.push_back(right);
    if (const TBinTree* left = TBinTree::GetLeft(node)) pending.push_back(left);

    const TObject* item = TBinTree::GetItem(node);
    if (const std::optional<std::int32_t> number = IntegerValue(item)) {
      if (kind != TKeyKind::Integer) text.append(kNumbersLine).append("\n");
      kind = TKeyKind::Integer;
      text += std::to_string(*number) + '\n';
      continue;
    }
    const std::string key = KeyText(item);
    if (!IsTextKey(item) || key.find_first_of(std::string_view("\n\r\0", 3)) != std::string::npos) {
      if (error) *error = Fill(words::kNotALine, {Quoted(Utf8FromWin1252(key))});
      return std::nullopt;
    }
    if (kind != TKeyKind::String) text.append(kTextsLine).append("\n");
    kind = TKeyKind::String;
    if (!key.empty() && key.front() == '#') text += '#';
    text += Utf8FromWin1252(key) + '\n';
  }
  return text;
}

struct TTreeFileReading::TState {
  explicit TState(std::string_view text) : reader(text), bytes(text.size()) {}

  // Reads the next lines; once all are read, works out the depth their keys would build, and
  // refuses the file where that is too deep. False where the reading ends here.
  bool ReadPart() {
    for (std::size_t read = 0; read < kPartSize; ++read) {
      if (std::unique_ptr<TItem> key = reader.Next()) {
        keys.push_back(std::move(key));
        continue;
      }
      if (!reader.Error().empty()) {
        result.badLine = reader.Line();
        result.error = reader.Error();
        return false;
      }
      std::vector<const TItem*> order;
      order.reserve(keys.size());
      for (const auto& each : keys)
        order.push_back(each.get());
      if (const std::int32_t levels = LevelsAfterInserting(nullptr, order);
          levels > kMaxFileLevels) {
        result.error =
            Fill(words::kTooDeep, {std::to_string(levels), std::to_string(kMaxFileLevels)});
        return false;
      }
      result.lastKind = reader.LastKeyKind();
      phase = TPhase::Building;
      return true;
    }
    return true;
  }

  // Inserts the next keys; false once all are in.
  bool BuildPart() {
    for (const std::size_t end = std::min(keys.size(), built + kPartSize); built < end; ++built) {
      if (result.tree->InsertNoting(keys[built])) {
        ++result.keys;
      } else {
        ++result.repeated;  // the key stays here, and goes with the list
      }
    }
    return built < keys.size();
  }

  enum class TPhase { Reading, Building, Done } phase = TPhase::Reading;
  TKeyReader reader;
  std::size_t bytes;
  std::vector<std::unique_ptr<TItem>> keys;
  std::size_t built = 0;
  TTreeFileResult result;
};

TTreeFileReading::TTreeFileReading(std::string_view text) : FState(std::make_unique<TState>(text)) {
  TTreeFileResult& result = FState->result;
  // A text file of another encoding, saved by an editor that marks it (UTF-16 either way round).
  if (text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF") {
    result.error = Say(words::kNoUtf8);
  } else if (text.find('\0') != std::string_view::npos) {
    result.error = Say(words::kNoTextFile);
  }
  if (!result.error.empty()) FState->phase = TState::TPhase::Done;
  result.tree = std::make_unique<TOrderedTree>();
}

TTreeFileReading::~TTreeFileReading() = default;

bool TTreeFileReading::Continue() {
  TState& state = *FState;
  const bool more = state.phase == TState::TPhase::Reading    ? state.ReadPart()
                    : state.phase == TState::TPhase::Building ? state.BuildPart()
                                                              : false;
  if (!more) {
    state.phase = TState::TPhase::Done;
    state.keys.clear();
  }
  return more;
}

std::size_t TTreeFileReading::Done() const {
  const TState& state = *FState;
  // The text's bytes read, then as many again for the keys built.
  const std::size_t built = state.keys.empty() ? 0 : state.bytes * state.built / state.keys.size();
  switch (state.phase) {
    case TState::TPhase::Reading:
      return state.reader.Done();
    case TState::TPhase::Building:
      return state.bytes + built;
    case TState::TPhase::Done:
      break;
  }
  return Total();
}

std::size_t TTreeFileReading::Total() const {
  return 2 * FState->bytes;
}

TTreeFileResult TTreeFileReading::Result() {
  TTreeFileResult result = std::move(FState->result);
  if (!result.error.empty()) {
    result.tree.reset();
    result.keys = 0;
    result.repeated = 0;
  }
  return result;
}

TTreeFileResult ReadTreeFile(std::string_view text, const TFileProgress& progress) {
  TTreeFileReading reading(text);
  while (reading.Continue()) {
    if (progress && !progress(reading.Done(), reading.Total())) {
      TTreeFileResult cancelled;
      cancelled.cancelled = true;
      return cancelled;
    }
  }
  return reading.Result();
}

std::string OpenedOutcome(const TTreeFileResult& read, std::string_view fileName) {
  const std::string quoted = Quoted(fileName);
  const std::string keys = std::to_string(read.keys);
  if (read.keys == 0) return Fill(words::kFileEmpty, {quoted});
  if (read.repeated == 0) return Fill(words::kLoaded, {keys, quoted});
  if (read.repeated == 1) return Fill(words::kLoadedOneRepeated, {keys, quoted});
  return Fill(words::kLoadedRepeated, {keys, quoted, std::to_string(read.repeated)});
}

std::string NotOpenedMessage(const TTreeFileResult& read, std::string_view fileName) {
  const std::string quoted = Quoted(fileName);
  return read.badLine > 0
             ? Fill(words::kNotOpenedLine, {quoted, std::to_string(read.badLine), read.error})
             : Fill(words::kNotOpened, {quoted, read.error});
}
