#include "U_Actions.h"

#include <map>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QWidget>

#include "U_Menus.h"

namespace {

using TKind = TActionRow::TKind;

QString Tr(const char* text) {
  return QCoreApplication::translate("TActionRow", text);
}

}  // namespace

TActionRow MenuRow(const char* name, const QString& text, const char* in) {
  return {TKind::Menu, name, text, in};
}

TActionRow SeparatorRow(const char* name, const char* in) {
  return {TKind::Separator, name, QStringLiteral("-"), in};
}

TActionRow ActionRow(const char* name, const QString& text, const char* in,
                     QList<QKeySequence> keys, std::function<void()> run, const QString& help) {
  TActionRow row{TKind::Action, name, text, in, std::move(keys)};
  row.run = std::move(run);
  row.help = help;
  return row;
}

TActionRow ToggleRow(const char* name, const QString& text, const char* in,
                     std::function<bool()> isOn, std::function<void(bool)> toggle,
                     const QString& help) {
  TActionRow row{TKind::Toggle, name, text, in};
  row.isOn = std::move(isOn);
  row.toggle = std::move(toggle);
  row.help = help;
  return row;
}

TActionRow KeyRow(const char* name, const QString& keyNames, const QString& help) {
  TActionRow row{TKind::Key, name, {}, ""};
  row.keyNames = keyNames;
  row.help = help;
  return row;
}

QString GermanKeyName(const QKeySequence& keys) {
  QStringList sequence;
  for (int i = 0; i < keys.count(); ++i) {
    const QKeyCombination combination = keys[i];
    QStringList parts;
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    if (modifiers & Qt::ControlModifier) parts << QStringLiteral("Strg");
    if (modifiers & Qt::AltModifier) parts << QStringLiteral("Alt");
    if (modifiers & Qt::ShiftModifier) parts << QStringLiteral("Umschalt");
    static const std::map<Qt::Key, QString> names = {
        {Qt::Key_Plus, QStringLiteral("Plus")},
        {Qt::Key_Minus, QStringLiteral("Minus")},
        {Qt::Key_Up, QStringLiteral("Pfeil hoch")},
        {Qt::Key_Left, QStringLiteral("Pfeil links")},
        {Qt::Key_Right, QStringLiteral("Pfeil rechts")},
        {Qt::Key_Home, QStringLiteral("Pos1")},
        {Qt::Key_Space, QStringLiteral("Leertaste")},
        {Qt::Key_Backspace, QStringLiteral("Rücktaste")},
        {Qt::Key_Escape, QStringLiteral("Esc")},
        {Qt::Key_Menu, QStringLiteral("Menütaste")},
    };
    const auto named = names.find(combination.key());
    parts << (named != names.end()
                  ? named->second
                  : QKeySequence(combination.key()).toString(QKeySequence::PortableText));
    sequence << parts.join(u'+');
  }
  return sequence.join(QStringLiteral(", "));
}

QString HelpText(const TActionTable& table) {
  QStringList lines{Tr("Das Bild des Baums"), QString()};
  std::map<QString, const TActionRow*> menus;
  for (const TActionRow& row : table) {
    if (row.kind == TKind::Menu) menus[QString::fromLatin1(row.name)] = &row;
  }
  const auto plain = [](QString text) { return text.remove(u'&'); };
  // Where an item stands: "Menü des Bilds", "Menü des Bilds → Baum", "Menü Element".
  const auto where = [&](const TActionRow& row) {
    QStringList path;
    QString in = QString::fromLatin1(row.in);
    while (menus.count(in) > 0) {
      path.prepend(plain(menus[in]->text));
      in = QString::fromLatin1(menus[in]->in);
    }
    if (in == QString::fromLatin1(kPictureMenu)) {
      path.prepend(Tr("Menü des Bilds"));
      return path.join(QStringLiteral(" → "));
    }
    return Tr("Menü %1").arg(path.join(QStringLiteral(" → ")));
  };
  for (const TActionRow& row : table) {
    if (row.help.isEmpty()) continue;
    QString keys = row.keyNames;
    if (keys.isEmpty()) {
      QStringList names;
      for (const QKeySequence& key : row.keys)
        names << GermanKeyName(key);
      keys = names.join(QStringLiteral(", "));
    }
    QString lead = keys;
    if (*row.in != '\0') {
      const QString item = Tr("„%1“ (%2)").arg(plain(row.text), where(row));
      lead = keys.isEmpty() ? item : Tr("%1, %2").arg(keys, item);
    }
    lines << Tr("%1: %2").arg(lead, row.help);
  }
  lines << QString()
        << Tr("Eine Baumdatei lässt sich auch auf das Fenster ziehen oder beim Start nennen: "
              "baumdemo DATEI. Nach jedem Befehl sagt ein Bildschirmleser, was geschehen ist.");
  return lines.join(u'\n');
}

QMenu* CreateActions(const TActionTable& table, QWidget& window, QMenuBar& menuBar,
                     const TGuard& guard) {
  std::map<QString, QMenu*> menus;
  QMenu* pictureMenu = new QMenu(&window);
  pictureMenu->setObjectName(QString::fromLatin1(kPictureMenu));
  menus[QString::fromLatin1(kPictureMenu)] = pictureMenu;

  // Captions get their access keys a menu level at a time, as the main menu always had them.
  std::map<QString, QStringList> captions;
  for (const TActionRow& row : table) {
    if (row.kind != TKind::Key && *row.in != '\0')
      captions[QString::fromLatin1(row.in)] << row.text;
  }
  for (auto& [menu, texts] : captions)
    texts = WithAccessKeys(texts);
  std::map<QString, int> position;

  for (const TActionRow& row : table) {
    if (row.kind == TKind::Key) continue;
    const QString in = QString::fromLatin1(row.in);
    const QString name = QString::fromLatin1(row.name);
    const QString caption = in.isEmpty() ? row.text : captions[in][position[in]++];
    QMenu* parent = in.isEmpty() || in == QString::fromLatin1(kMainMenu) ? nullptr : menus[in];
    const auto add = [&](QAction* action) {
      if (parent) {
        parent->addAction(action);
      } else if (in == QString::fromLatin1(kMainMenu)) {
        menuBar.addAction(action);
      }
    };
    switch (row.kind) {
      case TKind::Menu: {
        QMenu* menu = parent ? parent->addMenu(caption) : menuBar.addMenu(caption);
        menu->setObjectName(name);
        menus[name] = menu;
        break;
      }
      case TKind::Separator: {
        QAction* separator = parent ? parent->addSeparator() : menuBar.addSeparator();
        separator->setObjectName(name);
        break;
      }
      case TKind::Action:
      case TKind::Toggle: {
        auto* action = new QAction(caption, &window);
        action->setObjectName(name);
        action->setShortcuts(row.keys);
        if (row.kind == TKind::Toggle) {
          action->setCheckable(true);
          // Its state is read when the menu opens, so that the start reads no options.
          QObject::connect(pictureMenu, &QMenu::aboutToShow, action,
                           [isOn = row.isOn, action, guard] {
                             guard([&] {
                               const QSignalBlocker quiet(action);
                               action->setChecked(isOn());
                             });
                           });
          QObject::connect(action, &QAction::toggled, &window,
                           [toggle = row.toggle, guard](bool on) { guard([&] { toggle(on); }); });
        } else {
          QObject::connect(action, &QAction::triggered, &window,
                           [run = row.run, guard] { guard(run); });
        }
        // On the window, so that its keys work wherever the focus is in it.
        window.addAction(action);
        add(action);
        break;
      }
      case TKind::Key:
        break;
    }
  }
  return pictureMenu;
}
