#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "U_Course.h"
#include "U_Items.h"
#include "U_OrderedTree.h"

// What insert, delete and search share in every front-end: the dialog each opens for the kind of
// key the commands make, the key made of the text typed, the suggestion an insert offers, and
// the sorted listing. Keys and the listing are Windows-1252, as the tree holds them; captions
// and prompts are UTF-8 sentences.

struct TElementDialog {
  std::string caption;  // "Einfügen"
  std::string prompt;   // "Geben Sie die Zahl an:"
};

// The caption and prompt of a command's dialog for keys of this kind.
TElementDialog ElementDialog(TCommand command, TKeyKind kind);

// The key of this kind the text makes; for an integer, the text must be a whole number
// (EConvertError otherwise, with the message the error box shows).
std::unique_ptr<TItem> MakeKey(TKeyKind kind, const std::string& text);

// Why an insert of a new key is refused: it would hang deeper than every part of the program
// (a file read back among them) handles ("Nichts eingefügt: der Baum hätte 10001 Ebenen; …").
// Empty where the key may go in, and for a key already there.
std::string InsertRefusal(const TCourse& course);

// What the insert dialog offers: a random number below 1000, or three random letters.
std::string InsertSuggestion(TKeyKind kind);

// "Sortiert: 10 | 20 | 30 | ": every key in ascending order, each followed by " | "; the
// empty tree gives the heading alone.
std::string SortedText(const TOrderedTree& tree);

// Many keys typed or pasted at once (UTF-8), ready to insert: all checked first, none used where
// one is refused or the tree would grow too deep.
struct TManyKeys {
  std::vector<std::unique_ptr<TItem>> keys;
  // Why nothing is inserted ("Nichts eingefügt: …"); empty where the keys may go in.
  std::string refusal;
  // What inserting them says: how many went in, how many were there already.
  std::string outcome;
  std::size_t inserted = 0;
};
TManyKeys PrepareManyKeys(const TOrderedTree& tree, std::string_view text, TKeyKind kind);
