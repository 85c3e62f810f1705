/*
 * Merges the rows the features give with the shared command table and builds the window's actions
 * and menus from the result. FromCommandTable runs first and joins words, keys and handlers by
 * name. CreateActions then makes one QAction per Action or Toggle row, and only after that fills
 * the menu bar, because FillMenu looks the actions up by object name among the window's direct
 * children. CreatePictureMenu depends on the same children, so it has to come after CreateActions.
 * Handlers run through the guard, as does reading an item's state.
 */
#include "U_Actions.h"

#include <algorithm>
#include <cstring>
#include <map>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QWidget>

#include "U_Menus.h"
#include "U_Tr.h"

namespace {

using TKind = TActionRow::TKind;

}  // namespace

namespace {

// Command table kinds map one to one, except that the three key kinds fall out of the switch
// together and become Key.
TKind KindOf(TCommandRow::TKind kind) {
  switch (kind) {
    case TCommandRow::TKind::Command:
      return TKind::Action;
    case TCommandRow::TKind::Option:
      return TKind::Toggle;
    case TCommandRow::TKind::Submenu:
      return TKind::Menu;
    case TCommandRow::TKind::Separator:
      return TKind::Separator;
    case TCommandRow::TKind::Key:
    case TCommandRow::TKind::PictureKey:
    case TCommandRow::TKind::PracticeKey:
      break;
  }
  return TKind::Key;
}

}  // namespace

// The command table sets the order and decides which rows exist; a feature row only lends its
// handlers and whatever the command leaves open.
TActionTable FromCommandTable(const TActionTable& featureRows) {
  TActionTable table;
  for (const TCommandRow& command : CommandTable()) {
    // The picture reads the keys of its walk and of practice from the table itself.
    if (command.kind == TCommandRow::TKind::PictureKey ||
        command.kind == TCommandRow::TKind::PracticeKey)
      continue;
    TActionRow row;
    // Names are compared by their letters, not their addresses, and the first match wins if two
    // features give the same name.
    const auto given =
        std::find_if(featureRows.begin(), featureRows.end(),
                     [&](const TActionRow& r) { return std::strcmp(r.name, command.name) == 0; });
    // The copy comes first so that the assignments below override it. What they don't touch stays:
    // `run`, `isOn`, `toggle`, and the feature's text where the command has no caption.
    if (given != featureRows.end()) row = *given;
    row.kind = KindOf(command.kind);
    row.name = command.name;
    row.in = command.in;
    if (command.caption) row.text = Tr(*command.caption);
    if (command.kind == TCommandRow::TKind::Separator) row.text = QStringLiteral("-");
    // A command has up to two key sequences and an empty one adds nothing, so `keys` gains zero,
    // one or two entries.
    for (const std::string_view keys : {command.keys, command.otherKeys}) {
      if (!keys.empty())
        row.keys << QKeySequence::fromString(QString::fromLatin1(keys.data(), keys.size()),
                                             QKeySequence::PortableText);
    }
    if (command.help) row.help = Tr(*command.help);
    if (command.keyWords) row.keyNames = Tr(*command.keyWords);
    table.push_back(std::move(row));
  }
  return table;
}

// The row keeps the pointer and not the letters, so `name` has to live as long as the row; a
// string literal does.
TActionRow ActionRow(const char* name, std::function<void()> run) {
  TActionRow row;
  row.name = name;
  row.run = std::move(run);
  return row;
}

TActionRow ToggleRow(const char* name, std::function<bool()> isOn,
                     std::function<void(bool)> toggle) {
  TActionRow row;
  row.kind = TKind::Toggle;
  row.name = name;
  row.isOn = std::move(isOn);
  row.toggle = std::move(toggle);
  return row;
}

// Each chord is its modifiers in the fixed order Ctrl, Alt, Shift and then its key, joined by "+";
// several chords are joined by ", ". Ctrl+Shift+Z gives three parts, the last from Qt's portable
// name, since Z isn't in the map. A key in the map takes its word from the program's language.
QString KeyName(const QKeySequence& keys) {
  QStringList sequence;
  for (int i = 0; i < keys.count(); ++i) {
    const QKeyCombination combination = keys[i];
    QStringList parts;
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    if (modifiers & Qt::ControlModifier) parts << Tr(words::kKeyCtrl);
    if (modifiers & Qt::AltModifier) parts << Tr(words::kKeyAlt);
    if (modifiers & Qt::ShiftModifier) parts << Tr(words::kKeyShift);
    const std::map<Qt::Key, QString> names = {
        {Qt::Key_Plus, Tr(words::kKeyPlus)},     {Qt::Key_Minus, Tr(words::kKeyMinus)},
        {Qt::Key_Up, Tr(words::kKeyUp)},         {Qt::Key_Left, Tr(words::kKeyLeft)},
        {Qt::Key_Right, Tr(words::kKeyRight)},   {Qt::Key_Home, Tr(words::kKeyHome)},
        {Qt::Key_Space, Tr(words::kKeySpace)},   {Qt::Key_Backspace, Tr(words::kKeyBackspace)},
        {Qt::Key_Escape, Tr(words::kKeyEscape)}, {Qt::Key_Menu, Tr(words::kKeyMenu)},
    };
    const auto named = names.find(combination.key());
    parts << (named != names.end()
                  ? named->second
                  : QKeySequence(combination.key()).toString(QKeySequence::PortableText));
    sequence << parts.join(u'+');
  }
  return sequence.join(QStringLiteral(", "));
}

namespace {

// Each row's caption, with the access keys a menu level gets, as the main menu always had them.
std::map<QString, QString> Captions(const TActionTable& table) {
  // Access keys depend on all captions of one menu, so the captions are first gathered per menu
  // and handed over together.
  std::map<QString, QStringList> levels;
  for (const TActionRow& row : table) {
    if (row.kind != TKind::Key && *row.in != '\0') levels[QString::fromLatin1(row.in)] << row.text;
  }
  for (auto& [menu, texts] : levels)
    texts = WithAccessKeys(texts);
  std::map<QString, QString> captions;
  std::map<QString, int> position;
  for (const TActionRow& row : table) {
    // This loop has to skip the same rows as the first one, or the positions shift and rows get
    // their neighbour's caption. With A, a separator and B in one menu, the list holds three texts
    // and B reads index 2.
    if (row.kind == TKind::Key) continue;
    const QString in = QString::fromLatin1(row.in);
    captions[QString::fromLatin1(row.name)] = in.isEmpty() ? row.text : levels[in][position[in]++];
  }
  return captions;
}

// Fills a menu bar or a menu with the rows that stand in `name`, in the table's order, each
// submenu filled in turn; the actions are the window's own.
template <typename TContainer>
void FillMenu(TContainer& container, const QString& name, const TActionTable& table,
              const std::map<QString, QString>& captions, QWidget& window) {
  // The whole table is scanned for each menu, and a submenu is filled by a nested call with its
  // own name. The `in` names must therefore form no cycle.
  for (const TActionRow& row : table) {
    if (QString::fromLatin1(row.in) != name) continue;
    const QString rowName = QString::fromLatin1(row.name);
    switch (row.kind) {
      case TKind::Menu: {
        QMenu* menu = container.addMenu(captions.at(rowName));
        menu->setObjectName(rowName);
        FillMenu(*menu, rowName, table, captions, window);
        break;
      }
      case TKind::Separator:
        container.addSeparator()->setObjectName(rowName);
        break;
      case TKind::Action:
      case TKind::Toggle:
        // The action still belongs to the window; the menu only shows it. Searching direct
        // children alone keeps an object of the same name deeper down from being found.
        container.addAction(window.findChild<QAction*>(rowName, Qt::FindDirectChildrenOnly));
        break;
      case TKind::Key:
        break;
    }
  }
}

}  // namespace

void CreateActions(const TActionTable& table, QWidget& window, QMenuBar& menuBar,
                   const TGuard& guard) {
  const std::map<QString, QString> captions = Captions(table);
  for (const TActionRow& row : table) {
    // Menu and Separator rows get their items from FillMenu, and Key rows get none.
    if (row.kind != TKind::Action && row.kind != TKind::Toggle) continue;
    auto* action = new QAction(captions.at(QString::fromLatin1(row.name)), &window);
    action->setObjectName(QString::fromLatin1(row.name));
    action->setShortcuts(row.keys);
    if (row.kind == TKind::Toggle) {
      action->setCheckable(true);
      // The lambda holds copies of the handler and the guard, so the table need not outlive this
      // call. `toggled` also fires when code changes the state, not only on a click.
      QObject::connect(action, &QAction::toggled, &window,
                       [toggle = row.toggle, guard](bool on) { guard([&] { toggle(on); }); });
    } else {
      QObject::connect(action, &QAction::triggered, &window,
                       [run = row.run, guard] { guard(run); });
    }
    // On the window, so that its keys work wherever the focus is in it.
    window.addAction(action);
  }
  // This comes after the loop, since the fill finds the actions by name.
  FillMenu(menuBar, QString::fromLatin1(kMainMenu), table, captions, window);
}

QMenu* CreatePictureMenu(const TActionTable& table, QWidget& window, const TGuard& guard) {
  auto* menu = new QMenu(&window);
  menu->setObjectName(QString::fromLatin1(kPictureMenu));
  FillMenu(*menu, QString::fromLatin1(kPictureMenu), table, Captions(table), window);
  // A checkable item's state is read when the menu opens, so that the start reads no options.
  for (const TActionRow& row : table) {
    // Toggle rows from the whole table are refreshed here, not just those in this menu.
    if (row.kind != TKind::Toggle) continue;
    auto* action =
        window.findChild<QAction*>(QString::fromLatin1(row.name), Qt::FindDirectChildrenOnly);
    // With the action as context object, the connection ends when the action is destroyed.
    QObject::connect(menu, &QMenu::aboutToShow, action, [isOn = row.isOn, action, guard] {
      guard([&] {
        // Without the blocker, setChecked would emit `toggled` and run the row's handler, as if
        // the user had switched the option.
        const QSignalBlocker quiet(action);
        action->setChecked(isOn());
      });
    });
  }
  return menu;
}
