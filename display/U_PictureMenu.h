#pragma once

#include <span>
#include <string>
#include <string_view>

#include "U_Language.h"

// The picture's menu as every front-end shows it: its entries top to bottom, each a command, an
// option that is on or off, a submenu, or a line between groups; where it stands; what it is
// called; the keys that run it. The behaviour lies with each front-end, which finds an entry by
// its name (the window's action of that name).
struct TMenuPlace {
  enum class TKind { Command, Option, Submenu, Separator };
  const char* name;
  TKind kind;
  // The menu it stands in: the picture's menu itself, or a submenu named here.
  const char* in;
  // What it is called; none for a line, and for the entries that name themselves (undo and redo
  // their step, the traversals their order).
  const TPhrase* caption;
  // The keys that run it, as a manual names them ("Ctrl+Z"); empty for none.
  std::string_view keys;
};

inline constexpr const char* kPictureMenuName = "Bildmenue";

std::span<const TMenuPlace> PictureMenuLayout();

// Keys as a manual names them ("Ctrl+Z", "Ctrl++") in the words of the program's language, as
// on a German keyboard: "Strg+Z", "Strg+Plus".
std::string KeysInWords(std::string_view keys);
