#pragma once

#include <functional>
#include <span>
#include <vector>

#include <QKeySequence>
#include <QList>
#include <QString>

class QMenu;
class QMenuBar;
class QWidget;

// Every action of the program in one table: its object name, its text, its keys, what it
// runs and where it appears. The main menu, the picture's menu, the window's shortcuts and the
// F1 overview are all made from it, so that no action can be left out of any of them; the keys
// the picture handles itself (the arrow keys, Space, …) stand in it too, for the overview.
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
inline constexpr const char* kMainMenu = "MM_Baum";
inline constexpr const char* kPictureMenu = "Bildmenue";

// A key sequence as the overview and manual page write it: "Strg+Umschalt+Z", "Pfeil
// hoch", "Leertaste".
QString KeyName(const QKeySequence& keys);

// The F1 overview, made from the table: a line for each row with help.
QString HelpText(const TActionTable& table);

// Runs a handler so that nothing it throws leaves it.
using TGuard = std::function<void(const std::function<void()>& handler)>;

// Makes every action of the table on the window, each run through `guard`, and the main menu on
// the menu bar.
void CreateActions(const TActionTable& table, QWidget& window, QMenuBar& menuBar,
                   const TGuard& guard);
// The picture's menu with its submenus, from the window's actions: a child of the window, made
// when first needed so that the start does not wait for it.
QMenu* CreatePictureMenu(const TActionTable& table, QWidget& window, const TGuard& guard);

// The rows in the order `layout` names them; rows it does not name follow, in their own order.
TActionTable LaidOut(TActionTable rows, std::span<const char* const> layout);

// Rows of the usual kinds, for making a table.
TActionRow MenuRow(const char* name, const QString& text, const char* in);
TActionRow SeparatorRow(const char* name, const char* in);
TActionRow ActionRow(const char* name, const QString& text, const char* in,
                     QList<QKeySequence> keys, std::function<void()> run, const QString& help = {});
TActionRow ToggleRow(const char* name, const QString& text, const char* in,
                     std::function<bool()> isOn, std::function<void(bool)> toggle,
                     const QString& help);
TActionRow KeyRow(const char* name, const QString& keyNames, const QString& help);
