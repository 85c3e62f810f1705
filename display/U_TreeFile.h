#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "U_Items.h"
#include "U_OrderedTree.h"

// A tree as a plain UTF-8 text file that any editor shows and a teacher can write by hand: one
// key a line, inserted in the order of the lines. In its simplest form every line is a whole
// number. A line "#Texte" makes the keys that follow texts, one whole line each (an empty line is
// the empty text, a text that begins with "#" is written with one "#" more); "#Zahlen" makes them
// numbers again. A line that begins with "# ", or is "#" alone, is a comment; among numbers,
// blank lines are left out. Saving writes the keys root first, each subtree after its root, so
// the file builds exactly the same shape again.
//
// Messages are UTF-8 texts in the program's language, since they may quote a character of the file
// that the keys cannot hold.

// The deepest tree a file may build: every part of the program, drawing and listing included,
// handles this many levels safely.
inline constexpr std::int32_t kMaxFileLevels = 10000;

// The file's text for the tree under `root`; nothing, with the message in `error`, for a tree
// that such a file cannot hold (a text key with a line break or a NUL in it).
std::optional<std::string> WriteTreeFile(const TBinTree* root, std::string* error = nullptr);

struct TTreeFileResult {
  // The tree the file builds; null where the file was refused or the reading cancelled.
  std::unique_ptr<TOrderedTree> tree;
  // The kind of the last key read (numbers for a file without a key).
  TKeyKind lastKind = TKeyKind::Integer;
  std::size_t keys = 0;      // keys in the tree built
  std::size_t repeated = 0;  // lines with a key that an earlier line had given
  // Why the file was refused: its first bad line (1 for the first; 0 for the file as a whole)
  // and what is wrong there.
  std::size_t badLine = 0;
  std::string error;
  bool cancelled = false;
};

// A file's text read into a new tree a part at a time, so that a front-end without a thread of
// its own for it (the page) can show how far it is and take a cancel between the parts; the tree
// the caller holds is not touched. The keys are read first, the depth they would build is worked
// out without building, and only a tree that a file may hold is built, so that no part takes
// long however the keys are ordered.
class TTreeFileReading {
 public:
  // The text must stay as it is while the reading lasts.
  explicit TTreeFileReading(std::string_view text);
  ~TTreeFileReading();
  TTreeFileReading(const TTreeFileReading&) = delete;
  TTreeFileReading& operator=(const TTreeFileReading&) = delete;

  // Reads the next part (some thousand lines or keys); false once the reading is done.
  bool Continue();
  // How far the reading is, in parts of `Total`.
  std::size_t Done() const;
  std::size_t Total() const;
  // What the reading gave, once Continue has said it is done.
  TTreeFileResult Result();

 private:
  struct TState;
  std::unique_ptr<TState> FState;
};

// A reading still going after this long shows how far it is, and can be cancelled there.
inline constexpr int kProgressDelayMs = 500;

// Tells how far the reading is, in parts of `total`; returning false cancels it.
using TFileProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Reads a file's text into a new tree; the tree the caller holds is not touched.
TTreeFileResult ReadTreeFile(std::string_view text, const TFileProgress& progress = {});

// Many keys typed or pasted at once (UTF-8): whole numbers separated by blanks, commas,
// semicolons or line breaks, or texts one a line (lines empty or of blanks only left out). All
// are checked before any is used; a text key, here as in a file, is at most as long as the input
// line takes.
struct TKeyList {
  std::vector<std::unique_ptr<TItem>> keys;
  // The first that is no key of the kind, with why; empty where all are.
  std::string error;
};
TKeyList ParseKeyList(std::string_view text, TKeyKind kind);

// The number of levels the tree under `root` would have after inserting `keys` in this order,
// worked out without changing or copying it.
std::int32_t LevelsAfterInserting(const TBinTree* root, const std::vector<const TItem*>& keys);

// What opening a file says, the file named by `fileName`: "12 Schlüssel aus „baum.txt“
// geladen.", or that it held no key; for a refused file, why, with its line.
std::string OpenedOutcome(const TTreeFileResult& read, std::string_view fileName);
std::string NotOpenedMessage(const TTreeFileResult& read, std::string_view fileName);
