// The commands with the real modal dialogs, answered the way a user would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Io.h"
#include "U_Dialogs.h"
#include "U_Items.h"

namespace {

// Waits, inside the modal loop that the command opens, for a new modal widget, and then lets
// `answer` look at it and close it.
void WhenModal(std::function<void(QWidget*)> answer, QWidget* previous = nullptr) {
  QTimer::singleShot(10, [answer = std::move(answer), previous] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == previous) {
      WhenModal(answer, previous);
      return;
    }
    answer(modal);
  });
}

// Types character by character, as a keyboard with these characters would; QTest::keyClicks
// knows only ASCII.
void TypeText(QWidget* widget, const QString& text) {
  for (QChar character : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QApplication::sendEvent(widget, &press);
  }
}

QString LabelText(QWidget* dialog) {
  QString text;
  for (auto* label : dialog->findChildren<QLabel*>())
    text += label->text();
  return text;
}

class RealDialogs : public testing::Test {
 protected:
  void SetUp() override {
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  void Trigger(const char* name) {
    window.findChild<QAction*>(QString::fromLatin1(name))->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a dialog stayed open";
  }

  // Types the text into the input dialog and presses the key there.
  static std::function<void(QWidget*)> Type(const QString& text, Qt::Key key = Qt::Key_Return) {
    return [text, key](QWidget* dialog) {
      auto* line = dialog->findChild<QLineEdit*>();
      ASSERT_NE(line, nullptr);
      line->selectAll();
      QTest::keyClicks(line, text);
      QTest::keyClick(line, key);
    };
  }

  std::string SortedText() {
    std::string text;
    if (const auto list = window.Tree()->SortedList()) {
      for (list->First(); !list->IsAtEnd(); list->Next())
        text += KeyText(list->GetItem()) + " ";
    }
    return text;
  }

  TF_Baum window;
};

TEST_F(RealDialogs, InsertOffersASelectedNumberAndEnterTakesIt) {
  QString offered;
  WhenModal([&offered](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Einfügen"));
    EXPECT_TRUE(LabelText(dialog).contains("Geben Sie die Zahl an:"));
    auto* line = dialog->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    offered = line->text();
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
  const int number = offered.toInt(&ok);
  ASSERT_TRUE(ok) << offered.toStdString();
  EXPECT_TRUE(number >= 0 && number <= 999);
  EXPECT_EQ(SortedText(), offered.toStdString() + " ");
}

TEST_F(RealDialogs, EscapeCancels) {
  WhenModal(Type("12", Qt::Key_Escape));
  Trigger("MI_Einfuegen");
  EXPECT_EQ(window.Tree()->GetRoot(), nullptr);
}

TEST_F(RealDialogs, BadIntegerBringsTheErrorBox) {
  QWidget* input = nullptr;
  WhenModal([&input](QWidget* dialog) {
    input = dialog;
    Type("4 2")(dialog);
    WhenModal(
        [](QWidget* box) {
          auto* message = qobject_cast<QMessageBox*>(box);
          ASSERT_NE(message, nullptr);
          EXPECT_EQ(message->windowTitle(), ApplicationTitle());
          EXPECT_EQ(message->text(), "'4 2' is not a valid integer value.");
          EXPECT_EQ(message->icon(), QMessageBox::Critical);
          message->button(QMessageBox::Ok)->click();
        },
        dialog);
  });
  Trigger("MI_Einfuegen");
  EXPECT_NE(input, nullptr);
  EXPECT_EQ(window.Tree()->GetRoot(), nullptr);
}

TEST_F(RealDialogs, SearchShowsTheFoundKeyAsPlainText) {
  window.String1Click();
  WhenModal(Type("<b>x</b>"));
  Trigger("MI_Einfuegen");
  WhenModal([](QWidget* dialog) {
    Type("<b>x</b>")(dialog);
    WhenModal(
        [](QWidget* box) {
          auto* message = qobject_cast<QMessageBox*>(box);
          ASSERT_NE(message, nullptr);
          EXPECT_EQ(message->windowTitle(), ApplicationTitle());
          EXPECT_EQ(message->text(), "<b>x</b>");
          EXPECT_EQ(message->textFormat(), Qt::PlainText);
          EXPECT_EQ(message->icon(), QMessageBox::NoIcon);
          QTest::keyClick(message, Qt::Key_Return);
        },
        dialog);
  });
  Trigger("Suchen1");
}

TEST_F(RealDialogs, TextLineTakesOnlyWindows1252) {
  window.String1Click();
  WhenModal([](QWidget* dialog) {
    auto* line = dialog->findChild<QLineEdit*>();
    line->clear();
    TypeText(line, QString::fromUtf8("Grüße€Ω✓"));
    EXPECT_EQ(line->text(), QString::fromUtf8("Grüße€"));
    QTest::keyClick(line, Qt::Key_Return);
  });
  Trigger("MI_Einfuegen");
  EXPECT_EQ(SortedText(), "Gr\xFC\xDF\x65\x80 ");
}

}  // namespace
