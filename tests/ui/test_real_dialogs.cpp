// The commands with the real modal dialogs, answered the way a user would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "Io.h"
#include "ModalAnswer.h"
#include "TestSupport.h"
#include "U_Dialogs.h"
#include "U_Items.h"
#include "U_Notice.h"
#include "U_TreePicture.h"

namespace {

using test_support::PrintTo;

// Types character by character, as a keyboard with these characters would; QTest::keyClicks
// knows only ASCII.
void TypeText(QWidget* widget, const QString& text) {
  // Each UTF-16 unit goes out as a key press of its own, so the text must stay within the Basic
  // Multilingual Plane. An emoji would arrive as two halves; RefusedCharactersAreNamed builds a
  // single event for its own.
  for (QChar character : text) {
    // The line edit takes the character from the event's text, not from the key code, so
    // Key_unknown will do for all of them.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QApplication::sendEvent(widget, &press);
  }
}

// Joins the labels at any depth with nothing between them, so callers look for a part with
// contains and do not compare the whole. Without labels the result is empty.
QString LabelText(QWidget* dialog) {
  QString text;
  for (auto* label : dialog->findChildren<QLabel*>())
    text += label->text();
  return text;
}

// A test sets up its TModalAnswer objects first and calls Trigger afterwards: the call returns
// only when the dialog has been answered and closed, so an answer made later would come too late.
class RealDialogs : public testing::Test {
 protected:
  void SetUp() override {
    window.resize(800, 600);
    window.show();
    // Keyboard focus needs an active window, and the tests type into dialogs and check hasFocus. A
    // fatal failure here keeps the test body from running.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  void Trigger(const char* name) {
    auto* action = window.findChild<QAction*>(QString::fromLatin1(name));
    // A misspelt or missing action is recorded as a failure with its name, and the test goes on
    // without a null pointer.
    if (!action) {
      ADD_FAILURE() << "no action " << name;
      return;
    }
    action->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a dialog stayed open";
  }

  // Types the text into the input dialog and presses the key there.
  static TModalAnswer::TAnswer Type(const QString& text, Qt::Key key = Qt::Key_Return) {
    // Both values are captured by copy, because the function runs when the dialog is open, long
    // after Type has returned and its argument may be gone.
    return [text, key](QWidget* dialog) {
      auto* line = dialog->findChild<QLineEdit*>();
      ASSERT_NE(line, nullptr);
      // The dialog may offer a text already. With it selected, the typing replaces it: "12" typed
      // over an offered 417 gives "12" and not "41712".
      line->selectAll();
      QTest::keyClicks(line, text);
      QTest::keyClick(line, key);
    };
  }

  // Each key is followed by a blank, the last one too: the keys 3 and 5 give "3 5 ". No list gives
  // the empty string, as does an empty one.
  std::string SortedText() {
    std::string text;
    if (const auto list = window.Tree()->SortedList()) {
      for (list->First(); !list->IsAtEnd(); list->Next())
        text += KeyText(list->GetItem()) + " ";
    }
    return text;
  }

  // Members are built in this order and destroyed in reverse, so the watchdog is there before the
  // window and outlasts it.
  TModalWatchdog watchdog;
  TF_Baum window;
};

TEST_F(RealDialogs, InsertOffersASelectedNumberAndEnterTakesIt) {
  // The dialog's contents are kept out here, because the dialog is over by the time Trigger
  // returns and the number is compared with the tree.
  QString offered;
  const TModalAnswer answer("Einfügen", [&offered](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Einfügen"));
    EXPECT_TRUE(LabelText(dialog).contains("Geben Sie die Zahl an:"));
    auto* line = dialog->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    offered = line->text();
    // The whole offer is selected, so a user who types at once replaces it and one who presses
    // Return takes it.
    EXPECT_EQ(line->selectedText(), offered);
    EXPECT_EQ(line->maxLength(), 255);
    EXPECT_TRUE(line->hasFocus());
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), "OK");
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), "Cancel");
    QTest::keyClick(line, Qt::Key_Return);
  });
  Trigger("MI_Einfuegen");
  bool ok = false;
  // An empty offer or one with letters leaves ok false, and the test stops before it uses the
  // number.
  const int number = offered.toInt(&ok);
  ASSERT_TRUE(ok) << offered.toStdString();
  EXPECT_TRUE(number >= 0 && number <= 999);
  // Compared as text, not as a number: the tree must hold exactly this one key. An offer such as
  // "007" would fail, since the key would come back as "7 ".
  EXPECT_EQ(SortedText(), offered.toStdString() + " ");
}

// A character the keys cannot hold is refused with the warning signal and a line that names it,
// seen and heard; the field is named by its prompt.
TEST_F(RealDialogs, RefusedCharactersAreNamed) {
  // The dialog asks for text only while strings are the chosen kind, and the prompt checked at the
  // end belongs to that kind.
  window.String1Click();
  QStringList said;
  QString fieldName;
  const TModalAnswer answer("Einfügen", [&](QWidget* dialog) {
    auto* line = dialog->findChild<QLineEdit*>();
    auto* refusal = dialog->findChild<TNotice*>("Refusal");
    ASSERT_NE(refusal, nullptr);
    EXPECT_FALSE(refusal->isVisible());
    QObject::connect(refusal, &TNotice::Said, [&said](const QString& text) { said << text; });
    // The accessible name is read while the line still exists and is compared after the dialog has
    // closed.
    fieldName = QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name);
    line->setText("x");
    line->insert(QString::fromUtf8("a\u03A9b"));  // pasted: refused whole
    // Both UTF-16 halves of the emoji travel in one event, so it has to be refused and named as
    // one character.
    QKeyEvent emoji(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                    QString::fromUtf8("\U0001F600"));
    QApplication::sendEvent(line, &emoji);
    EXPECT_EQ(line->text(), "x");
    EXPECT_TRUE(refusal->isVisible());
    QTest::keyClick(line, Qt::Key_Escape);
  });
  Trigger("MI_Einfuegen");
  EXPECT_EQ(fieldName, "Geben Sie die Zeichenkette an:");
  // One sentence for each refused input, in order. The paste names only the character that does
  // not fit, not the a and b around it.
  EXPECT_EQ(said, QStringList({QString::fromUtf8("\u03A9 gibt es in Windows-1252 nicht"),
                               QString::fromUtf8("\U0001F600 gibt es in Windows-1252 nicht")}));
  EXPECT_EQ(SortedText(), "");
}

// A long text keeps the box within the screen and readable as a whole: a long key is not cut
// off, "Sortiert" of many keys is scrolled, OK stays in reach; a short text stands as always.
TEST_F(RealDialogs, LongTextsStayReadableAndTheBoxWithinTheScreen) {
  // The multiples of 7 from 7 to 4200, with blanks at which the lines can break: more than 4000
  // characters, too many to show without scrolling.
  std::string sorted = "Sortiert: ";
  for (int key = 1; key <= 600; ++key)
    sorted += std::to_string(key * 7) + " | ";
  // 200 characters without a blank, so a line can break only inside the word. The y at the end
  // differs from the rest.
  const std::string longKey = std::string(199, 'x') + "y";
  for (const std::string& text : {sorted, longKey}) {
    const TModalAnswer answer("message box", [&text](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      auto* view = box->findChild<QPlainTextEdit*>("LongText");
      ASSERT_NE(view, nullptr);
      EXPECT_EQ(view->toPlainText(), QString::fromStdString(text));  // all of it, to copy
      // No horizontal bar means that the lines are wrapped to the width of the view, the long key
      // included.
      EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
      const QRect screen = box->screen()->availableGeometry();
      EXPECT_LE(box->frameGeometry().height(), screen.height());
      QAbstractButton* ok = box->button(QMessageBox::Ok);
      EXPECT_TRUE(ok->isVisible());
      // The button's own position is relative to its parent, so its corner is mapped to the screen
      // before the two rectangles are compared.
      EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
      ok->click();
    });
    ShowMessage(text);
  }
  // The counterpart: a short text stays in the box's label, and the scrolling view is not made at
  // all.
  const TModalAnswer shortText("message box", [](QWidget* modal) {
    EXPECT_EQ(modal->findChild<QPlainTextEdit*>("LongText"), nullptr);
    EXPECT_TRUE(LabelText(modal).contains("Sortiert: 3 | 5 | "));
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  ShowMessage("Sortiert: 3 | 5 | ");
}

// close gets the open dialog and must have closed it when it returns, because the test reads the
// dialog's state right after the call.
struct CancelCase {
  const char* name;
  std::function<void(QDialog*)> close;
};

class RealCancel : public RealDialogs, public testing::WithParamInterface<CancelCase> {};

// Every way out of the input dialog but "OK" changes nothing, and the tree is drawn again.
TEST_P(RealCancel, LeavesTheTreeAndDrawsItAgain) {
  {
    // This answer ends with its block, before the one for "Löschen" is made.
    const TModalAnswer insert("Einfügen", Type("12"));
    Trigger("MI_Einfuegen");
  }
  window.Integer1Click();  // blanks the picture
  bool closed = false;
  const TModalAnswer answer("Löschen", [&closed](QWidget* modal) {
    auto* dialog = qobject_cast<QDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    // 12 is the key in the tree. Were the dialog taken as accepted, the key would be deleted and
    // SortedText would be empty, so the check below can tell the two outcomes apart.
    dialog->findChild<QLineEdit*>()->setText("12");
    GetParam().close(dialog);
    // Rejected is also the result of a dialog that nobody has answered yet, so it counts only
    // together with isHidden.
    closed = dialog->isHidden() && dialog->result() == QDialog::Rejected;
  });
  Trigger("MI_Loeschen");
  EXPECT_TRUE(closed);
  EXPECT_EQ(SortedText(), "12 ");
  QImage blank(window.PaintBox().Picture().size(), QImage::Format_RGB32);
  blank.fill(window.PaintBox().BackgroundColor());
  // Both images are brought to the same format first. Images of different formats can count as
  // unequal, and the check would then pass even for a blank picture.
  EXPECT_NE(window.PaintBox().Picture().convertToFormat(QImage::Format_RGB32), blank);
}

INSTANTIATE_TEST_SUITE_P(
    RealDialogs, RealCancel,
    testing::Values(CancelCase{"Escape",
                               [](QDialog* dialog) {
                                 // The key goes to the line that has the focus, as from a
                                 // keyboard, and has to find its way from there to the dialog.
                                 QTest::keyClick(dialog->findChild<QLineEdit*>(), Qt::Key_Escape);
                               }},
                    CancelCase{"CancelButton",
                               [](QDialog* dialog) {
                                 auto* buttons = dialog->findChild<QDialogButtonBox*>();
                                 QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel),
                                                   Qt::LeftButton);
                               }},
                    // What the title bar's close box sends.
                    CancelCase{"CloseBox", [](QDialog* dialog) { dialog->close(); }}),
    test_support::CaseName());

TEST_F(RealDialogs, BadIntegerBringsTheErrorBox) {
  // Both answers are set up before the one Trigger, because the error box opens while that call is
  // still running. input comes first, as error takes its address.
  const TModalAnswer input("Einfügen", Type("4 2"));
  const TModalAnswer error(
      "error box",
      [](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->windowTitle(), ApplicationTitle());
        EXPECT_EQ(message->text(), "'4 2' is not a valid integer value.");
        EXPECT_EQ(message->icon(), QMessageBox::Critical);
        message->button(QMessageBox::Ok)->click();
      },
      &input);
  Trigger("MI_Einfuegen");
  // The refused text leaves no node behind, not even an empty one.
  EXPECT_EQ(window.Tree()->GetRoot(), nullptr);
}

// The key looks like markup. Shown as rich text it would appear as a bold x, without its tags.
TEST_F(RealDialogs, SearchShowsTheFoundKeyAsPlainText) {
  window.String1Click();
  {
    const TModalAnswer insert("Einfügen", Type("<b>x</b>"));
    Trigger("MI_Einfuegen");
  }
  const TModalAnswer search("Suchen", Type("<b>x</b>"));
  const TModalAnswer found(
      "search answer",
      [](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->windowTitle(), ApplicationTitle());
        EXPECT_EQ(message->text(), "<b>x</b>");
        // text() returns the tags in either case, so only the format proves that the user sees
        // them.
        EXPECT_EQ(message->textFormat(), Qt::PlainText);
        EXPECT_EQ(message->icon(), QMessageBox::NoIcon);
        QTest::keyClick(message, Qt::Key_Return);
      },
      &search);
  Trigger("Suchen1");
}

TEST_F(RealDialogs, TextLineTakesOnlyWindows1252) {
  window.String1Click();
  const TModalAnswer answer("Einfügen", [](QWidget* dialog) {
    auto* line = dialog->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    line->clear();
    // Each character is judged alone: ü, ß and € exist in Windows-1252 and stay, while Ω and ✓ are
    // dropped. A paste, by contrast, is refused whole.
    TypeText(line, QString::fromUtf8("Grüße€Ω✓"));
    EXPECT_EQ(line->text(), QString::fromUtf8("Grüße€"));
    // An accent as a combining mark joins the letter before it; alone it has nowhere to go.
    TypeText(line, QString::fromUtf8("e\u0301"));
    EXPECT_EQ(line->text(), QString::fromUtf8("Grüße€é"));
    // At position 0 no letter stands before the cursor, so the accent must vanish without changing
    // the é at the other end.
    line->setCursorPosition(0);
    TypeText(line, QString::fromUtf8("\u0301"));
    EXPECT_EQ(line->text(), QString::fromUtf8("Grüße€é"));
    // insert works at the cursor, which still stands at the start, so it goes back to the end
    // first.
    line->setCursorPosition(static_cast<int>(line->text().size()));
    line->insert(QString::fromUtf8("a\u0308"));  // pasted
    EXPECT_EQ(line->text(), QString::fromUtf8("Grüße€éä"));
    QTest::keyClick(line, Qt::Key_Return);
  });
  Trigger("MI_Einfuegen");
  // The key holds one Windows-1252 byte per character, for example 80 for €. The e is written as
  // \x65 because a plain e after \xDF would be read as another hex digit.
  EXPECT_EQ(SortedText(), "Gr\xFC\xDF\x65\x80\xE9\xE4 ");
}

}  // namespace
