// The drawn tree for assistive technology, the keyboard and the clipboard.
#include <functional>
#include <utility>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>

#include "U_Baumausgabe.h"
#include "U_Notice.h"
#include "U_PathPainter.h"
#include "U_TreeAccessible.h"
#include "U_TreePicture.h"
#include "WindowFixture.h"
#include "core/TreeTestSupport.h"

namespace {

class TreePicture : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The offscreen platform has no accessibility bridge to receive the events; the picture
    // reports each one it sends.
    auto* accessibility = window->PaintBox().findChild<TTreeAccessibility*>();
    ASSERT_NE(accessibility, nullptr);
    QObject::connect(
        accessibility, &TTreeAccessibility::Notified, [this](QAccessible::Event type, int key) {
          events.emplace_back(
              type, key < 0 ? QString::fromUtf8("Binärbaum") : window->PaintBox().KeyName(key));
        });
    QObject::connect(accessibility, &TTreeAccessibility::Said,
                     [this](const QString& text) { said << text; });
    for (const char* key : {"50", "30", "70", "20", "40"})
      Insert(key);
    Settle();
    said.clear();
  }

  // Lets the picture send what waits for the focus to settle.
  static void Settle() { QCoreApplication::processEvents(); }
  // What was said since the last call.
  QStringList Said() {
    Settle();
    return std::exchange(said, {});
  }
  QStringList said;

  QAccessibleInterface* Accessible() {
    return QAccessible::queryAccessibleInterface(&window->PaintBox());
  }
  QStringList ChildNames() {
    QStringList names;
    QAccessibleInterface* tree = Accessible();
    for (int i = 0; i < tree->childCount(); ++i)
      names << tree->child(i)->text(QAccessible::Name);
    return names;
  }
  QString Focused() {
    const int index = window->PaintBox().FocusedKey();
    return index < 0 ? QStringLiteral("(none)") : window->PaintBox().KeyName(index);
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&window->PaintBox(), key, modifiers);
  }
  std::vector<std::pair<QAccessible::Event, QString>> events;

  void FocusPicture() {
    window->PaintBox().setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(window->PaintBox().hasFocus());
  }
};

TEST_F(TreePicture, NamesTheTreeAndEveryDrawnKey) {
  QAccessibleInterface* tree = Accessible();
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->role(), QAccessible::Tree);
  EXPECT_EQ(tree->text(QAccessible::Name), QString::fromUtf8("Binärbaum"));
  EXPECT_EQ(tree->text(QAccessible::Description), QString::fromUtf8("5 Schlüssel, 3 Ebenen"));
  EXPECT_TRUE(tree->state().focusable);
  ASSERT_EQ(tree->childCount(), 5);
  EXPECT_EQ(ChildNames(), QStringList({"50", "30", "20", "40", "70"}));

  const QStringList descriptions = {
      "Ebene 1 von 3, Wurzel, Kinder: 30 und 70",
      "Ebene 2 von 3, linkes Kind von 50, Kinder: 20 und 40",
      "Ebene 3 von 3, linkes Kind von 30, keine Kinder",
      "Ebene 3 von 3, rechtes Kind von 30, keine Kinder",
      "Ebene 2 von 3, rechtes Kind von 50, keine Kinder",
  };
  const QImage picture = window->PaintBox().Picture();
  const QColor background = window->PaintBox().BackgroundColor();
  for (int i = 0; i < 5; ++i) {
    QAccessibleInterface* key = tree->child(i);
    EXPECT_EQ(key->role(), QAccessible::TreeItem);
    EXPECT_EQ(key->text(QAccessible::Description), descriptions[i]);
    EXPECT_EQ(key->parent(), tree);
    EXPECT_EQ(tree->indexOfChild(key), i);
    EXPECT_EQ(tree->child(i), key);  // made once, then kept

    // The rectangle is the text's box on screen, and the text's pixels lie inside it.
    const QRect onScreen = key->rect();
    const QRect box(window->PaintBox().mapFromGlobal(onScreen.topLeft()), onScreen.size());
    EXPECT_TRUE(window->PaintBox().rect().contains(box));
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        ink += picture.pixelColor(x, y) != background;
    EXPECT_GT(ink, 10) << i;
    EXPECT_EQ(tree->childAt(onScreen.center().x(), onScreen.center().y()), key);
  }
}

TEST_F(TreePicture, FollowsThePictureThroughCommands) {
  QAccessibleInterface* tree = Accessible();
  const QAccessible::Id oldRoot = QAccessible::uniqueId(tree->child(0));
  events.clear();

  Trigger("String1");  // blanks the picture, keeps the tree
  EXPECT_EQ(tree->childCount(), 0);
  EXPECT_EQ(tree->text(QAccessible::Description), "nicht gezeichnet");
  EXPECT_EQ(QAccessible::accessibleInterface(oldRoot), nullptr);  // released with the picture
  EXPECT_NE(std::find(events.begin(), events.end(),
                      std::pair{QAccessible::ObjectReorder, QString::fromUtf8("Binärbaum")}),
            events.end());

  Trigger("Integer1");
  Insert("60");
  EXPECT_EQ(tree->childCount(), 6);
  EXPECT_EQ(tree->child(4)->text(QAccessible::Description),
            "Ebene 2 von 3, rechtes Kind von 50, linkes Kind: 60");

  Command("MI_Loeschen", {true, "30"});  // 20 moves up into its place
  EXPECT_EQ(ChildNames(), QStringList({"50", "20", "40", "70", "60"}));
  EXPECT_EQ(tree->child(1)->text(QAccessible::Description),
            "Ebene 2 von 3, linkes Kind von 50, rechtes Kind: 40");

  Command("MI_Loeschen", {true, "50"});
  Command("MI_Loeschen", {true, "40"});
  Command("MI_Loeschen", {true, "20"});
  Command("MI_Loeschen", {true, "70"});
  Command("MI_Loeschen", {true, "60"});
  EXPECT_EQ(tree->childCount(), 0);
  EXPECT_EQ(tree->text(QAccessible::Description), "leer");
}

TEST_F(TreePicture, TextKeysReadBackExactly) {
  Trigger("String1");
  Insert("Gr\xFC\xDF\x65 \x80\x9F");  // "Grüße €Ÿ" in Windows-1252
  Insert("");
  EXPECT_EQ(ChildNames(), QStringList({"50", "30", "20", "40", "70", QString::fromUtf8("Grüße €Ÿ"),
                                       "(leerer Text)"}));
  // Both kinds in one tree: the first text key hangs right of the last integer key, and the
  // descriptions say which kind each key is.
  EXPECT_EQ(Accessible()->child(5)->text(QAccessible::Description),
            "Text, Ebene 3 von 4, rechtes Kind von 70 (Zahl), linkes Kind: (leerer Text) (Text)");
}

TEST_F(TreePicture, ArrowKeysWalkTheTree) {
  FocusPicture();
  QSignalSpy refused(&window->PaintBox(), &TTreePicture::MoveRefused);
  const QImage before = window->PaintBox().Picture();

  struct Step {
    Qt::Key key;
    const char* focused;
    int refusedSoFar;
  };
  const std::vector<Step> walk = {
      {Qt::Key_Home, "50", 0},  {Qt::Key_Left, "30", 0},  {Qt::Key_Left, "20", 0},
      {Qt::Key_Left, "20", 1},  {Qt::Key_Right, "20", 2}, {Qt::Key_Up, "30", 2},
      {Qt::Key_Right, "40", 2}, {Qt::Key_Up, "30", 2},    {Qt::Key_Up, "50", 2},
      {Qt::Key_Up, "50", 3},    {Qt::Key_Right, "70", 3}, {Qt::Key_Left, "70", 4},
      {Qt::Key_Home, "50", 4},
  };
  for (const Step& step : walk) {
    Press(step.key);
    EXPECT_EQ(Focused(), step.focused) << QKeySequence(step.key).toString().toStdString();
    EXPECT_EQ(refused.count(), step.refusedSoFar);
  }

  // The focused key is announced and marked focused; the frame is drawn over the picture,
  // never into it.
  Press(Qt::Key_Left);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), (std::pair{QAccessible::Focus, QStringLiteral("30")}));
  EXPECT_TRUE(Accessible()->child(1)->state().focused);
  EXPECT_FALSE(Accessible()->child(0)->state().focused);
  EXPECT_EQ(Accessible()->focusChild(), Accessible()->child(1));
  EXPECT_EQ(window->PaintBox().Picture(), before);
  EXPECT_EQ(window->PaintBox().FocusFrame(), window->PaintBox().KeyRect(1));
  const QImage shown = window->PaintBox().grab().toImage().convertToFormat(before.format());
  EXPECT_NE(shown, before);
  // The frame runs a few pixels left of the text box, in the highlight colour.
  const QRect box = *window->PaintBox().FocusFrame();
  int highlighted = 0;
  for (int x = box.left() - 6; x < box.left(); ++x)
    highlighted += shown.pixelColor(x, box.center().y()) ==
                   window->PaintBox().palette().color(QPalette::Highlight);
  EXPECT_GE(highlighted, 2);
}

// After a command the focus goes where the command ends: the key inserted or already there, the
// key found, the key that took a deleted key's place, else the deleted key's parent.
TEST_F(TreePicture, FocusFollowsTheCommands) {
  FocusPicture();
  Press(Qt::Key_Home);
  Press(Qt::Key_Left);
  Press(Qt::Key_Right);
  ASSERT_EQ(Focused(), "40");
  struct Step {
    const char* command;
    const char* key;
    const char* focused;
  };
  const Step steps[] = {
      {"MI_Einfuegen", "45", "45"}, {"MI_Einfuegen", "30", "30"}, {"Suchen1", "20", "20"},
      {"Suchen1", "99", "20"},      {"MI_Loeschen", "30", "20"},  {"MI_Loeschen", "20", "40"},
      {"MI_Loeschen", "45", "40"},  {"MI_Loeschen", "99", "40"},
  };
  for (const Step& step : steps) {
    Command(step.command, {true, step.key});
    EXPECT_EQ(Focused(), step.focused) << step.command << " " << step.key;
    EXPECT_EQ(window->PaintBox().FocusFrame(),
              window->PaintBox().KeyRect(window->PaintBox().FocusedKey()));
  }
  Command("MI_Einfuegen", {false, {}});  // cancelled: the focus stays
  EXPECT_EQ(Focused(), "40");

  // The key's focus reaches assistive technology after the widget's own focus event.
  events.clear();
  window->PaintBox().clearFocus();
  FocusPicture();
  EXPECT_TRUE(events.empty());
  QCoreApplication::processEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), (std::pair{QAccessible::Focus, QStringLiteral("40")}));

  // F3, F4 and F5 work while the picture has the focus.
  answers = {{false, {}}, {false, {}}, {false, {}}};
  Press(Qt::Key_F4);
  Press(Qt::Key_F3);
  Press(Qt::Key_F5);
  EXPECT_EQ(asked.size(), 17u);
  EXPECT_TRUE(window->PaintBox().hasFocus());
}

TEST_F(TreePicture, WithoutTheKeyboardNothingLooksDifferent) {
  const QImage picture = window->PaintBox().Picture();
  window->PaintBox().setFocus(Qt::OtherFocusReason);
  EXPECT_FALSE(window->PaintBox().FocusFrame().has_value());
  EXPECT_EQ(window->PaintBox().grab().toImage().convertToFormat(picture.format()), picture);
}

const char* const kOutline =
    "Wurzel: 50\n"
    "  links: 30\n"
    "    links: 20\n"
    "    rechts: 40\n"
    "  rechts: 70\n";

TEST_F(TreePicture, CtrlCCopiesThePictureAndTheOutline) {
  QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
  const QMimeData* copied = QApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->text(), kOutline);
  ASSERT_TRUE(copied->hasImage());
  const QImage picture = window->PaintBox().Picture();
  EXPECT_EQ(qvariant_cast<QImage>(copied->imageData()).convertToFormat(picture.format()), picture);
}

TEST_F(TreePicture, ContextMenuCopiesOneForm) {
  QApplication::clipboard()->clear();
  FocusPicture();
  QString items;
  QString active;
  QTimer::singleShot(50, [&items, &active] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* action : menu->actions())
      items += action->text().remove(u'&') + "|";
    // Opened from the keyboard, the menu starts on its first item.
    if (menu->activeAction()) active = menu->activeAction()->text().remove(u'&');
    if (auto* copy = menu->findChild<QMenu*>("MenueBild"))
      copy->menuAction()->menu()->actions().at(1)->trigger();
    menu->close();
  });
  // The Menu key sends this event; Shift+F10 and the right button open the same menu.
  QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            window->PaintBox().mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&window->PaintBox(), &request);
  EXPECT_EQ(items, QString::fromUtf8("Rückgängig: Einfügen von 40|Wiederholen||Mehrere "
                                     "einfügen …|Üben …||Weg zeigen|Schritt für Schritt|"
                                     "Durchlauf|Baum|Bild|Größe|"));
  EXPECT_EQ(active, QString::fromUtf8("Rückgängig: Einfügen von 40"));
  const QMimeData* copied = QApplication::clipboard()->mimeData();
  EXPECT_EQ(copied->text(), kOutline);
  EXPECT_FALSE(copied->hasImage());
}

TEST_F(TreePicture, BlankPictureCopiesNothingAndSaysSo) {
  QApplication::clipboard()->setText("vorher");
  Trigger("Integer1");
  QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "vorher");
  EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasImage());
  EXPECT_EQ(Accessible()->text(QAccessible::Description),
            "nicht gezeichnet; nichts kopiert, kein Baum gezeichnet");
}

// Every command's outcome is said once the picture is drawn anew; a cancelled command and a bad
// integer say nothing new.
TEST_F(TreePicture, SaysTheOutcomeOfEveryCommand) {
  struct Case {
    const char* command;
    Answer answer;
    const char* said;  // UTF-8; empty for nothing
  };
  const Case cases[] = {
      {"MI_Einfuegen", {true, "35"}, "35 eingefügt: Ebene 4, linkes Kind von 40. 3 Vergleiche."},
      {"MI_Einfuegen", {true, "40"}, "40 ist schon im Baum: nichts eingefügt. 3 Vergleiche."},
      {"Suchen1", {true, "40"}, "40 gefunden: Ebene 3. 3 Vergleiche."},
      {"Suchen1", {true, "99"}, "99 nicht gefunden. 2 Vergleiche."},
      {"MI_Loeschen", {true, "30"}, "30 gelöscht; 20 rückt an seine Stelle. 2 Vergleiche."},
      {"MI_Loeschen", {true, "35"}, "35 gelöscht. 4 Vergleiche."},
      {"MI_Loeschen", {true, "99"}, "99 nicht im Baum: nichts gelöscht. 2 Vergleiche."},
      {"MI_Einfuegen", {false, {}}, ""},
      {"MI_Einfuegen", {true, "x"}, ""},
  };
  for (const Case& c : cases) {
    Command(c.command, c.answer);
    const QStringList expected = *c.said ? QStringList{QString::fromUtf8(c.said)} : QStringList{};
    EXPECT_EQ(Said(), expected) << c.command << " " << c.answer.text;
  }
  EXPECT_EQ(messages.back(), "40");  // the search's own message box came first
  EXPECT_EQ(errors.size(), 1u);

  // In the picture: impossible moves, the way to a key and copies.
  FocusPicture();
  Settle();
  said.clear();
  Press(Qt::Key_Home);
  Press(Qt::Key_Up);
  Press(Qt::Key_Right);  // to 70
  Press(Qt::Key_Left);
  Press(Qt::Key_Right);
  EXPECT_EQ(Said(),
            QStringList({"Wurzel: kein Elternknoten", "kein linkes Kind", "kein rechtes Kind"}));
  Press(Qt::Key_W);
  EXPECT_EQ(Said(), QStringList{"Weg: 50, 70"});
  QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Said(), QStringList{"Bild und Text kopiert"});
  Trigger("AlsTextKopieren");
  EXPECT_EQ(Said(), QStringList{"Text kopiert"});
  Trigger("String1");
  Trigger("BildKopieren");
  EXPECT_EQ(Said(), QStringList{"nichts kopiert, kein Baum gezeichnet"});
}

// The path is laid over the picture, never into it; a copy takes it with it, never the focus frame.
TEST_F(TreePicture, PathIsAnOverlayThatCopiesTakeAlong) {
  const QImage usual = window->PaintBox().Picture();
  EXPECT_EQ(window->PaintBox().ShownPicture(), usual);  // off: nothing new
  window->PaintBox().SetPathShown(true);
  Insert("45");
  const QImage retained = window->PaintBox().Picture();
  const QImage shown = window->PaintBox().ShownPicture();
  EXPECT_NE(shown, retained);
  EXPECT_EQ(window->PaintBox().grab().toImage().convertToFormat(shown.format()), shown);
  // Each key on the way is numbered in the highlight colour, left of its text.
  const QColor highlight = window->PaintBox().palette().color(QPalette::Highlight);
  for (int index : {0, 1, 3}) {  // 50, 30, 40
    const QRect key = window->PaintBox().KeyRect(index);
    int marked = 0;
    for (int x = key.left() - 12; x < key.left(); ++x)
      marked += shown.pixelColor(x, key.center().y()) == highlight;
    EXPECT_GT(marked, 3) << index;
    for (int x = key.left() - 12; x < key.left(); ++x)
      EXPECT_NE(retained.pixelColor(x, key.center().y()), highlight);
  }

  // The focus frame stays out of copies.
  FocusPicture();
  Press(Qt::Key_Home);
  QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
  const QImage copied = qvariant_cast<QImage>(QApplication::clipboard()->mimeData()->imageData());
  EXPECT_EQ(copied.convertToFormat(shown.format()), shown);

  // Remembered between runs; off again, the picture is the usual one.
  EXPECT_TRUE(TTreePicture().IsPathShown());
  window->PaintBox().SetPathShown(false);
  EXPECT_FALSE(TTreePicture().IsPathShown());
  EXPECT_EQ(window->PaintBox().ShownPicture(), window->PaintBox().Picture());
}

TEST_F(TreePicture, StepByStepWithSpaceAndEscape) {
  window->PaintBox().SetPathShown(true);
  window->PaintBox().SetStepwise(true);
  EXPECT_TRUE(TTreePicture().IsStepwise());
  FocusPicture();
  Insert("35");
  EXPECT_EQ(window->PaintBox().StepsShown(), 0);
  Said();
  // What is said goes to assistive technology through a notice, a label of no size.
  auto* notice = window->PaintBox().findChild<TNotice*>("Ansage");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->size(), QSize(0, 0));
  Press(Qt::Key_Space);
  EXPECT_EQ(Said(), QStringList{"Schritt 1 von 3: 35 ist kleiner als 50, weiter links"});
  Press(Qt::Key_Space);
  EXPECT_EQ(Said(),
            QStringList{QString::fromUtf8("Schritt 2 von 3: 35 ist größer als 30, weiter rechts")});
  const QImage twoSteps = window->PaintBox().ShownPicture();
  Press(Qt::Key_Escape);
  EXPECT_EQ(window->PaintBox().StepsShown(), 3);
  EXPECT_NE(window->PaintBox().ShownPicture(), twoSteps);
  Press(Qt::Key_Space);  // nothing more to show
  EXPECT_EQ(window->PaintBox().StepsShown(), 3);
  Command("Suchen1", {true, "20"});  // the next command starts its own steps
  EXPECT_EQ(window->PaintBox().StepsShown(), 0);
}

TEST_F(TreePicture, StepBackWithBackspaceAndShiftSpace) {
  window->PaintBox().SetPathShown(true);
  window->PaintBox().SetStepwise(true);
  FocusPicture();
  Insert("35");
  Press(Qt::Key_Space);
  const QImage oneStep = window->PaintBox().ShownPicture();
  Press(Qt::Key_Space);
  Said();
  Press(Qt::Key_Backspace);
  EXPECT_EQ(window->PaintBox().StepsShown(), 1);
  EXPECT_EQ(window->PaintBox().ShownPicture(), oneStep);  // seen as it was after one step
  EXPECT_EQ(Said(), QStringList{"Schritt 1 von 3: 35 ist kleiner als 50, weiter links"});
  QTest::keyClick(&window->PaintBox(), Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(window->PaintBox().StepsShown(), 0);
  EXPECT_EQ(Said(), QStringList{"Noch kein Schritt gezeigt."});
  Press(Qt::Key_Backspace);  // nothing before the first step
  EXPECT_EQ(window->PaintBox().StepsShown(), 0);
  EXPECT_TRUE(Said().isEmpty());
}

// From the back of the room: the path's marks keep 3:1 against the background in a light and
// a dark scheme, the edges it went down are drawn thick in the mark colour, and all grows with
// the zoom.
TEST_F(TreePicture, PathCanBeSeenFromTheBackOfTheRoom) {
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
  dark.setColor(QPalette::Highlight, QColor(0x30, 0x40, 0x60));  // too dark to see on it
  dark.setColor(QPalette::HighlightedText, QColor(0x30, 0x30, 0x30));
  QPalette light;
  light.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
  light.setColor(QPalette::Highlight, QColor(0xa0, 0xc0, 0xf0));  // too pale
  for (const QPalette& palette : {dark, light}) {
    const QColor background = palette.color(QPalette::Window);
    const TMarkStyle style = MarkStyle(palette, background, window->PaintBox().font(), 2.0);
    EXPECT_GE(ContrastRatio(style.mark, background), kMarkContrast);
    EXPECT_GE(ContrastRatio(style.onMark, style.mark), kMarkContrast);
  }

  // The edge from 50 down to 30 on the path of a search for 40: thick in the mark colour.
  window->PaintBox().SetPathShown(true);
  Command("Suchen1", {true, "40"});
  TTreePicture& picture = window->PaintBox();
  const QImage shown = picture.ShownPicture();
  const QColor mark =
      MarkStyle(picture.palette(), picture.BackgroundColor(), picture.font(), 1.0).mark;
  const QRect root = picture.KeyRect(0);
  const QRect left = picture.KeyRect(1);
  const QPoint middle((root.center().x() + left.center().x()) / 2,
                      (root.bottom() + left.top()) / 2);
  int thick = 0;
  for (int dx = -4; dx <= 4; ++dx)
    thick += shown.pixelColor(middle + QPoint(dx, 0)) == mark;
  EXPECT_GE(thick, 3);
  const QImage plain = picture.Picture();
  int thin = 0;
  for (int dx = -4; dx <= 4; ++dx)
    thin += plain.pixelColor(middle + QPoint(dx, 0)) == mark;
  EXPECT_EQ(thin, 0);
}

// For the projector: the texts grow and the layout follows; 100 % is the usual picture.
TEST_F(TreePicture, ZoomForTheProjector) {
  TTreePicture& picture = window->PaintBox();
  const QImage usual = picture.Picture();
  const QRect normal = picture.KeyRect(0);
  QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(picture.Zoom(), 110);
  QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
  QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(picture.Zoom(), 90);

  picture.SetZoom(200);
  const QRect large = picture.KeyRect(0);
  EXPECT_EQ(large.height(), 2 * normal.height());
  EXPECT_NEAR(large.width(), 2 * normal.width(), 2);
  EXPECT_EQ(Accessible()->child(0)->rect().size(), large.size());
  EXPECT_NE(picture.Picture(), usual);
  EXPECT_EQ(TTreePicture().Zoom(), 200);  // remembered

  QWheelEvent wheel(QPointF(5, 5), picture.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&picture, &wheel);
  EXPECT_EQ(picture.Zoom(), 250);
  picture.SetZoom(1000);
  EXPECT_EQ(picture.Zoom(), 400);
  QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(picture.Zoom(), 400);

  QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(picture.Zoom(), 100);
  EXPECT_EQ(picture.Picture(), usual);
}

TEST_F(TreePicture, TraversalsInTheFormOfTheSortedOutput) {
  const std::pair<TTraversal, const char*> orders[] = {
      {TTraversal::Preorder, "Preorder: 50 | 30 | 20 | 40 | 70 | "},
      {TTraversal::Inorder, "Inorder: 20 | 30 | 40 | 50 | 70 | "},
      {TTraversal::Postorder, "Postorder: 20 | 40 | 30 | 70 | 50 | "},
      {TTraversal::Levelorder, "Levelorder: 50 | 30 | 70 | 20 | 40 | "},
  };
  for (const auto& [order, text] : orders) {
    Trigger(std::string(TraversalName(order)).c_str());
    EXPECT_EQ(messages.back(), text);
  }
  // Numbered over the picture where the path is shown.
  const QImage plain = window->PaintBox().ShownPicture();
  window->PaintBox().SetPathShown(true);
  Trigger("Inorder");
  EXPECT_NE(window->PaintBox().ShownPicture(), plain);
}

}  // namespace

namespace {

// A chain of 10,000 keys, each the right child of the one before: exposed and walked key by key,
// with nothing that recurses per level.
TEST(TreePictureAtScale, ExposesAndWalksTenThousandLevels) {
  const std::unique_ptr<TBinTree> root = Chain(10000);
  TTreePicture picture;
  InstallTreeAccessibility();
  picture.resize(1920, 1080);
  picture.ShowTree(root.get());

  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&picture);
  ASSERT_EQ(tree->childCount(), 10000);
  EXPECT_EQ(tree->text(QAccessible::Description),
            QString::fromUtf8("10000 Schlüssel, 10000 Ebenen"));
  EXPECT_EQ(tree->child(9999)->text(QAccessible::Description),
            "Ebene 10000 von 10000, rechtes Kind von 9999, keine Kinder");

  EXPECT_TRUE(picture.Move(TTreePicture::TMove::Root));
  for (int step = 1; step < 10000; ++step)
    ASSERT_TRUE(picture.Move(TTreePicture::TMove::RightChild)) << step;
  EXPECT_EQ(picture.KeyName(picture.FocusedKey()), "10000");
  EXPECT_FALSE(picture.Move(TTreePicture::TMove::RightChild));
  const QStringList outline = picture.Outline().split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(outline.size(), 10000);
  EXPECT_EQ(outline[40], QString(80, u' ') + "rechts: 41");
  EXPECT_EQ(outline.back(), QString(80, u' ') + "(Ebene 10000) rechts: 10000");
  picture.Blank();  // before the tree goes
}

}  // namespace
