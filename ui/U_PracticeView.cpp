/*
 * Shows a practice set on two stacked pages, the questions and the result, and passes keys and
 * clicks on to the run held by the picture's session. Each reply comes back through Answered,
 * which moves to the next question, turns to the result or shows feedback on the same question.
 * The page in front decides who speaks, which keys count and what is copied, so it has to be
 * turned before anything is said. The texts are fetched from the run whenever they are shown, and
 * the view keeps no score of its own.
 */
#include "U_PracticeView.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "U_Baumausgabe.h"
#include "U_CommandTable.h"
#include "U_Notice.h"
#include "U_PracticeRecord.h"
#include "U_SysUtils.h"
#include "U_Tr.h"
#include "U_TreeAccessible.h"
#include "U_Win1252.h"
#include "U_WindowDialogs.h"

namespace {

// The shortcut works while the focus is on the owner or anything inside it, and not elsewhere in
// the window. An empty key sequence gives an action without a shortcut.
QAction* AddAction(QWidget& owner, const QString& text, const QKeySequence& key) {
  auto* action = new QAction(text, &owner);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  owner.addAction(action);
  return action;
}

}  // namespace

TPracticeView::TPracticeView(TDialogs& dialogs, QWidget* parent)
    : QWidget(parent), FDialogs(dialogs), FDate(TodayText()) {
  setObjectName(QStringLiteral("Ueben"));
  FPages = new QStackedWidget(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FPages);

  // The questions: the question above the picture, the feedback at its foot.
  auto* questions = new QWidget(FPages);
  FQuestion = new QLabel(questions);
  FQuestion->setObjectName(QStringLiteral("Frage"));
  FQuestion->setWordWrap(true);
  // One enlarged font serves the question, the feedback and the result's heading: 10 points become
  // 12.5.
  QFont larger = FQuestion->font();
  larger.setPointSizeF(larger.pointSizeF() * 1.25);
  larger.setBold(true);
  FQuestion->setFont(larger);
  FHint = new QLabel(questions);
  FHint->setWordWrap(true);
  FPicture = new TTreePicture(questions);
  FPicture->setObjectName(QStringLiteral("UebenBild"));
  // From here on the picture hands its keys and clicks to KeyPressed and ItemClicked.
  FPicture->SetInput(this);
  new TTreeAccessibility(*FPicture);  // a child of the picture
  FFeedbackLabel = new QLabel(questions);
  FFeedbackLabel->setObjectName(QStringLiteral("Rueckmeldung"));
  FFeedbackLabel->setWordWrap(true);
  FFeedbackLabel->setFont(larger);
  auto* questionLayout = new QVBoxLayout(questions);
  questionLayout->addWidget(FQuestion);
  questionLayout->addWidget(FHint);
  questionLayout->addWidget(FPicture, 1);
  questionLayout->addWidget(FFeedbackLabel);
  FPages->addWidget(questions);

  // The result, line by line, so that a screen reader reads it line by line.
  auto* result = new QWidget(FPages);
  FResultHeading = new QLabel(result);
  FResultHeading->setFont(larger);
  FResultLines = new QListWidget(result);
  FResultLines->setObjectName(QStringLiteral("Ergebnis"));
  FResultNotice = new TNotice(result);
  FResultNotice->setObjectName(QStringLiteral("Ansage"));
  // The notice is there to be spoken, so it takes no room and stands in no layout.
  FResultNotice->setFixedSize(0, 0);
  auto* save = new QPushButton(Tr(words::kSaveResultItem), result);
  auto* followUp = new QPushButton(Tr(words::kFollowUpItem), result);
  followUp->setObjectName(QStringLiteral("WeiterUeben"));
  auto* again = new QPushButton(Tr(words::kNewSetItem), result);
  auto* leave = new QPushButton(Tr(words::kEndPracticeItem), result);
  connect(save, &QPushButton::clicked, this, [this] { SaveResult(); });
  connect(followUp, &QPushButton::clicked, this, [this] { FollowUp(); });
  connect(again, &QPushButton::clicked, this, &TPracticeView::NewSetAsked);
  connect(leave, &QPushButton::clicked, this, &TPracticeView::LeaveAsked);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(save);
  buttons->addWidget(followUp);
  buttons->addWidget(again);
  buttons->addStretch(1);
  buttons->addWidget(leave);
  auto* resultLayout = new QVBoxLayout(result);
  resultLayout->addWidget(FResultHeading);
  resultLayout->addWidget(FResultLines, 1);
  resultLayout->addLayout(buttons);
  FPages->addWidget(result);

  QAction* end = AddAction(*this, Tr(words::kEndPracticeItem), QKeySequence(Qt::Key_Escape));
  connect(end, &QAction::triggered, this, &TPracticeView::LeaveAsked);
  // F is a key of the picture's own (elsewhere F is typed), shown beside the item.
  QAction* sayAgain = AddAction(*this, Tr(words::kReadQuestionItem), {});
  connect(sayAgain, &QAction::triggered, this, [this] { SayQuestion(); });
  QAction* copy = AddAction(*this, Tr(words::kCopyResult), QKeySequence::Copy);
  connect(copy, &QAction::triggered, this, [this] { CopyResult(); });
  QAction* saveKey = AddAction(*this, Tr(words::kSaveResultDots), QKeySequence::Save);
  connect(saveKey, &QAction::triggered, this, [this] {
    // The shortcut is alive on both pages, unlike the button, which stands on the result page;
    // during a question there is no result to save yet.
    if (IsShowingResult()) SaveResult();
  });
  QAction* menuKey = AddAction(*this, Tr(words::kMenu), QKeySequence(Qt::SHIFT | Qt::Key_F10));
  connect(menuKey, &QAction::triggered, this, [this] { FPicture->OpenContextMenu(); });
  // Called for each menu wanted: the menu is new every time, while its two actions belong to the
  // view and are shared with the shortcuts.
  FPicture->SetContextMenu([this, end, sayAgain] {
    auto* menu = new QMenu(FPicture);
    menu->addAction(sayAgain);
    menu->addSeparator();
    menu->addAction(end);
    return menu;
  });
}

TPracticeView::~TPracticeView() = default;

// The run belongs to the picture's session and may be null, which the methods open to callers test
// before they use it.
const TPracticeRun* TPracticeView::Run() const {
  return FPicture->Session().Practice();
}

void TPracticeView::Start(std::uint32_t number, const TPracticeChoice& choice) {
  // The page is turned first because Say chooses its speaker by the page in front; from the result
  // page, the first question would otherwise go to the result's notice.
  FPages->setCurrentIndex(0);
  FPicture->Session().StartPractice(number, choice);
  ShowQuestion();
}

void TPracticeView::FollowUp() {
  // A follow-up is built from a finished set's mistakes, so a call during a question is ignored.
  if (!Run() || !IsShowingResult()) return;
  FPicture->Session().FollowUp();
  FPages->setCurrentIndex(0);
  ShowQuestion();
}

// Page 0 holds the questions and page 1 the result, in the order the constructor adds them;
// changing that order means changing each index used here.
bool TPracticeView::IsShowingResult() const {
  return FPages->currentIndex() == 1;
}

QString TPracticeView::QuestionText() const {
  return FQuestion->text();
}

QString TPracticeView::FeedbackText() const {
  return Run() ? FromUtf8(Run()->Feedback()) : QString();
}

// Needs a run, which its callers have made sure of. Old feedback is cleared and the picture is
// given an empty reply to follow, so that nothing of the last question stays; the question is
// spoken last, after the focus has moved to the picture.
void TPracticeView::ShowQuestion() {
  FFeedbackLabel->clear();
  FQuestion->setText(FromUtf8(Run()->Title()));
  FHint->setText(FromUtf8(Run()->Hint()));
  FPicture->Follow({});
  FPicture->setFocus(Qt::OtherFocusReason);
  if (FPicture->Session().Walk().HasFocus()) FPicture->ShowFocus();
  SayQuestion();
}

void TPracticeView::SayQuestion() {
  if (Run()) Say(FromUtf8(Run()->Spoken()));
}

void TPracticeView::Say(const QString& text) {
  // The picture says what belongs to a question; the result page has a notice of its own.
  if (IsShowingResult()) {
    FResultNotice->Say(text);
    emit ResultSaid(text);
  } else {
    FPicture->Tell(text);
  }
}

// Handles a reply in one of three ways: a step onward shows the next question or the result, a
// reply without words at most beeps and leaves the labels alone, and any other updates the
// feedback and is said.
void TPracticeView::Answered(const TPictureReply& reply) {
  if (reply.question) {
    // Asks the run, not the page: the run has already moved on, while the page in front is still
    // the questions'.
    if (Run()->IsShowingResult()) {
      ShowResult();
    } else {
      ShowQuestion();
    }
    return;
  }
  if (reply.beep) QApplication::beep();
  if (reply.said.empty()) return;
  // The question's wording can change while it is being answered, so title and hint are fetched
  // anew.
  if (reply.reworded) {
    FQuestion->setText(FromUtf8(Run()->Title()));
    FHint->setText(FromUtf8(Run()->Hint()));
  }
  FFeedbackLabel->setText(FromUtf8(Run()->Feedback()));
  FPicture->Follow(reply);
  FPicture->update();
  Say(FromUtf8(reply.said));
}

// The first line serves as the heading, the others as the list. The date is the one taken when the
// view was made, so screen, clipboard and file agree.
QStringList TPracticeView::ResultLines() const {
  QStringList lines;
  if (!Run()) return lines;
  for (const std::string& line : Run()->ResultLines(FDate))
    lines.push_back(FromUtf8(line));
  return lines;
}

void TPracticeView::ShowResult() {
  const QStringList lines = ResultLines();
  FResultHeading->setText(lines.value(0));
  // Named by its heading, so that a screen reader says the result as the list takes the focus.
  FResultLines->setAccessibleName(lines.value(0));
  FResultLines->clear();
  // The heading is left out of the list: of five lines, four become rows.
  FResultLines->addItems(lines.mid(1));
  // Turned before Say below, so that the result page's own notice speaks and ResultSaid is
  // emitted.
  FPages->setCurrentIndex(1);
  FResultLines->setCurrentRow(0);
  FResultLines->setFocus(Qt::OtherFocusReason);
  Say(FromUtf8(Run()->Spoken()));
}

void TPracticeView::CopyResult() {
  if (!Run()) return;
  if (!IsShowingResult()) {
    // During a question, the question and what has been said of it.
    QStringList lines = {FromUtf8(Run()->Title())};
    if (!Run()->Feedback().empty()) lines.push_back(FromUtf8(Run()->Feedback()));
    QApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
    Say(Tr(words::kQuestionCopied));
    return;
  }
  QApplication::clipboard()->setText(ResultLines().join(u'\n') + u'\n');
  Say(Tr(words::kResultCopied));
}

void TPracticeView::SaveResult() {
  const QString path = FDialogs.GetTextFileName(Tr(words::kSaveResult));
  if (path.isEmpty() || !Run()) return;
  // The result to read, and beside it the same for a program to count.
  QStringList record;
  for (const std::string& line : RecordLines(Run()->Set()))
    record.push_back(FromUtf8(line));
  const QString companion = FromUtf8(CompanionPath(path.toStdString()));
  // The readable text is written first, then its companion. Each file stands by itself: where the
  // companion fails, the text already written stays and the warning names the companion.
  for (const auto& [name, lines] : {std::pair(path, ResultLines()), std::pair(companion, record)}) {
    const QByteArray text = (lines.join(u'\n') + u'\n').toUtf8();
    QSaveFile file(name);
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failure at any of
    // the three steps, a short write included, leaves an earlier file of that name as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
      FDialogs.ShowWarning(Tr(words::kCannotWrite).arg(name, file.errorString()));
      return;
    }
  }
  Say(Tr(words::kResultSaved));
}

// Returns whether the key was used. On the result page none is, which leaves them to the list and
// the buttons.
bool TPracticeView::KeyPressed(int key) {
  if (!Run() || IsShowingResult()) return false;
  TPictureSession& session = FPicture->Session();
  // The digit keys' codes follow one another, so Key_4 minus Key_0 gives 4. 0 is not among the
  // digits and goes through the table below.
  if (key >= Qt::Key_1 && key <= Qt::Key_9) {
    const TPictureReply reply = session.PracticeDigit(key - Qt::Key_0);
    if (reply.taken) Answered(reply);
    return reply.taken;
  }
  // Practice's keys as the command table has them, each an answer.
  const std::string keys = QKeySequence(key).toString(QKeySequence::PortableText).toStdString();
  // The key's portable name finds a row of the command table, and the row's id the answer; a key
  // that fails at either step is reported as not used.
  const TCommandRow* row = KeysRow(keys, TCommandRow::TKind::PracticeKey);
  const std::optional<TPracticeRun::TKey> answer = row ? AnswerOf(row->id) : std::nullopt;
  if (!answer) return false;
  const TPictureReply reply = session.PracticeKey(*answer);
  if (!reply.taken) return false;
  // A feedback or a refusal is said where it is; the question again as the question is.
  if (*answer == TPracticeRun::TKey::SayAgain) {
    SayQuestion();
    return true;
  }
  Answered(reply);
  return true;
}

void TPracticeView::ItemClicked(int item) {
  if (!Run() || IsShowingResult()) return;
  // A click that means nothing needs no test here: a reply without a question, a beep or words
  // passes through Answered without effect.
  Answered(FPicture->Session().PracticeClick(item));
}
