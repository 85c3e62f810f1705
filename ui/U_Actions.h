#pragma once

#include <functional>
#include <vector>

#include <QKeySequence>
#include <QList>
#include <QString>

#include "U_CommandTable.h"

class QMenu;
class QMenuBar;
class QWidget;

// Every action of the window in one table: its object name, its text, its keys, what it runs
// and where it appears, made from the command table every face shares (front/U_CommandTable).
// The main menu, the picture's menu, the window's shortcuts and the F1 overview are all made
// from it, so that no action can be left out of any of them; the keys the picture handles itself
// (the arrow keys, Space, …) stand in it too, for the overview.
struct TActionRow {
  enum class TKind {
    Action,     // runs `run`
    Toggle,     // a checkable item: `isOn` tells its state, `toggle` sets it
    Menu,       // a submenu, named `name`, which the rows that name it as `in` fill
    Separator,  // a line in the menu `in`
    Key,        // a key the picture handles itself: for the overview only
  };
  TKind kind = TKind::Action;
  const char* name = "";
  QString text;
  // Where it stands: a menu's name ("MM_Baum" for the menu bar, "Bildmenue" for the picture's
  // menu, or a submenu of either); empty for an action of the window alone, reached by its keys.
  const char* in = "";
  QList<QKeySequence> keys = {};
  std::function<void()> run = {};
  std::function<bool()> isOn = {};
  std::function<void(bool)> toggle = {};
  // The F1 overview's line for it ("Strg+Z: …" is put before it); empty for none.
  QString help = {};
  // The keys as the overview names them where they are not shortcuts (Key rows, the mouse).
  QString keyNames = {};
};

using TActionTable = std::vector<TActionRow>;

// The names of the two menus the table fills.
inline constexpr const char* kMainMenu = kMainMenuName;
inline constexpr const char* kPictureMenu = kPictureMenuName;

// A key sequence as the overview and manual page write it: "Strg+Umschalt+Z", "Pfeil
// hoch", "Leertaste".
QString KeyName(const QKeySequence& keys);

// Runs a handler so that nothing it throws leaves it.
using TGuard = std::function<void(const std::function<void()>& handler)>;

// Makes every action of the table on the window, each run through `guard`, and the main menu on
// the menu bar.
void CreateActions(const TActionTable& table, QWidget& window, QMenuBar& menuBar,
                   const TGuard& guard);
// The picture's menu with its submenus, from the window's actions: a child of the window, made
// when first needed so that the start does not wait for it.
QMenu* CreatePictureMenu(const TActionTable& table, QWidget& window, const TGuard& guard);

// The window's table: every row of the command table in its order, with what it stands in, its
// words, keys and F1 line from there, and what it runs from the rows the features give, found by
// name (a traversal's words too, where the table has none). Menus, lines and keys come from the
// command table alone; a feature's row that names no command is left out.
TActionTable FromCommandTable(const TActionTable& featureRows);

// The rows the features give: a command's name and what it runs, an option's name and its state.
TActionRow ActionRow(const char* name, std::function<void()> run);
TActionRow ToggleRow(const char* name, std::function<bool()> isOn,
                     std::function<void(bool)> toggle);
