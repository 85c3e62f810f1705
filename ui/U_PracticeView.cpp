#include "U_PracticeView.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "U_Baumausgabe.h"
#include "U_Dialogs.h"
#include "U_Notice.h"
#include "U_Tr.h"
#include "U_TreeAccessible.h"
#include "U_Win1252.h"

namespace {

QAction* AddAction(QWidget& owner, const QString& text, const QKeySequence& key) {
  auto* action = new QAction(text, &owner);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  owner.addAction(action);
  return action;
}

}  // namespace

QString PracticeHint(TQuestionKind kind) {
  switch (kind) {
    case TQuestionKind::Insert:
    case TQuestionKind::Search:
      return Tr(words::kHintWay);
    case TQuestionKind::Delete:
      return Tr(words::kHintDelete);
    case TQuestionKind::Traversal:
      break;
  }
  return Tr(words::kHintTraversal);
}

TPracticeView::TPracticeView(TDialogs& dialogs, QWidget* parent)
    : QWidget(parent), FDialogs(dialogs), FDate(QDate::currentDate().toString(u"dd.MM.yyyy")) {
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
  QFont larger = FQuestion->font();
  larger.setPointSizeF(larger.pointSizeF() * 1.25);
  larger.setBold(true);
  FQuestion->setFont(larger);
  FHint = new QLabel(questions);
  FHint->setWordWrap(true);
  FPicture = new TTreePicture(questions);
  FPicture->setObjectName(QStringLiteral("UebenBild"));
  FPicture->SetInput(this);
  FPicture->SetOverlay([this] { return Marks(); });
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
  FResultNotice->setFixedSize(0, 0);
  auto* save = new QPushButton(Tr(words::kSaveResultItem), result);
  auto* again = new QPushButton(Tr(words::kNewSetItem), result);
  auto* leave = new QPushButton(Tr(words::kEndPracticeItem), result);
  connect(save, &QPushButton::clicked, this, [this] { SaveResult(); });
  connect(again, &QPushButton::clicked, this, &TPracticeView::NewSetAsked);
  connect(leave, &QPushButton::clicked, this, &TPracticeView::LeaveAsked);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(save);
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
    if (IsShowingResult()) SaveResult();
  });
  QAction* menuKey = AddAction(*this, Tr(words::kMenu), QKeySequence(Qt::SHIFT | Qt::Key_F10));
  connect(menuKey, &QAction::triggered, this, [this] { FPicture->OpenContextMenu(); });
  FPicture->SetContextMenu([this, end, sayAgain] {
    auto* menu = new QMenu(FPicture);
    menu->addAction(sayAgain);
    menu->addSeparator();
    menu->addAction(end);
    return menu;
  });
}

TPracticeView::~TPracticeView() {
  // The picture lets go of the question's tree before the set goes.
  const QSignalBlocker quiet(FPicture);
  FPicture->Blank();
}

void TPracticeView::Start(std::uint32_t number, const TPracticeChoice& choice) {
  FSet = std::make_unique<TPracticeSet>(number, choice);
  FIndex = 0;
  FPages->setCurrentIndex(0);
  ShowQuestion();
}

bool TPracticeView::IsShowingResult() const {
  return FPages->currentIndex() == 1;
}

QString TPracticeView::QuestionText() const {
  return FQuestion->text();
}

QString TPracticeView::FeedbackText() const {
  return FFeedback;
}

bool TPracticeView::IsWalk() const {
  const TQuestionKind kind = FSet->Question(FIndex).Kind();
  return kind == TQuestionKind::Insert || kind == TQuestionKind::Search;
}

void TPracticeView::ShowQuestion() {
  TQuestion& question = Current();
  FWaitingForNext = false;
  FFeedback.clear();
  FFeedbackLabel->clear();
  FQuestion->setText(Tr(words::kQuestionTitle)
                         .arg(FSet->Number())
                         .arg(FIndex + 1)
                         .arg(FSet->Count())
                         .arg(FromUtf8(question.Text())));
  FHint->setText(PracticeHint(question.Kind()));
  FPicture->ShowTree(question.Tree().GetRoot());
  FPicture->SetFreePlacesShown(IsWalk());
  FPicture->setFocus(Qt::OtherFocusReason);
  FocusStanding();
  SayQuestion();
}

void TPracticeView::SayQuestion() {
  if (!FSet) return;
  if (IsShowingResult()) {
    Say(FromUtf8(FSet->ResultSentence()));
    return;
  }
  // The set's number first, so that a student who cannot see it can name it.
  const QString set = FIndex == 0 ? Tr(words::kSetNumber).arg(FSet->Number()) : QString();
  Say(set + Tr(words::kQuestionSaid)
                .arg(FIndex + 1)
                .arg(FSet->Count())
                .arg(FromUtf8(Current().Text()), PracticeHint(Current().Kind())));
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

int TPracticeView::ItemOfKey(const std::string& text) {
  return FPicture->Drawn().Find(text, FSet->Choice().keys);
}

int TPracticeView::StandingItem() {
  const TQuestion& question = Current();
  if (const std::optional<std::string> key = question.Standing()) return ItemOfKey(*key);
  if (const auto place = question.FreePlace())
    return FPicture->ItemOf(TFreePlace{ItemOfKey(place->first), place->second});
  // Found: the way ends at the last key compared with.
  const auto& comparisons = question.Course().comparisons;
  return comparisons.empty() ? 0 : ItemOfKey(comparisons.back().stored.Text());
}

void TPracticeView::FocusStanding() {
  const TQuestion& question = Current();
  int item = 0;
  switch (question.Kind()) {
    case TQuestionKind::Insert:
    case TQuestionKind::Search:
      item = StandingItem();
      break;
    case TQuestionKind::Delete: {
      // On the key deleted, and once answered on the one that moved up.
      const auto& up = question.Course().replacement;
      item = ItemOfKey(question.Done() && up ? up->Text() : question.Key());
      break;
    }
    case TQuestionKind::Traversal:
      if (question.Given().empty())
        item = 0;
      else
        item = FPicture->FocusedItem();
      break;
  }
  if (item >= 0) FPicture->FocusItem(item);
}

void TPracticeView::Answered(const TFeedback& feedback) {
  if (feedback.text.empty()) return;
  FFeedback = FromUtf8(feedback.text);
  if (feedback.questionDone) {
    FWaitingForNext = true;
    FFeedback +=
        FIndex + 1 < FSet->Count() ? Tr(words::kOnWithEnter) : Tr(words::kToResultWithEnter);
  }
  FFeedbackLabel->setText(FFeedback);
  FocusStanding();
  FPicture->update();
  Say(FFeedback);
}

void TPracticeView::NextQuestion() {
  if (FIndex + 1 < FSet->Count()) {
    ++FIndex;
    ShowQuestion();
  } else {
    ShowResult();
  }
}

QStringList TPracticeView::ResultLines() const {
  QStringList lines;
  if (!FSet) return lines;
  for (const std::string& line : FSet->ResultLines(FDate.toStdString()))
    lines.push_back(FromUtf8(line));
  return lines;
}

void TPracticeView::ShowResult() {
  const QStringList lines = ResultLines();
  FResultHeading->setText(lines.value(0));
  // Named by its heading, so that a screen reader says the result as the list takes the focus.
  FResultLines->setAccessibleName(lines.value(0));
  FResultLines->clear();
  FResultLines->addItems(lines.mid(1));
  FPages->setCurrentIndex(1);
  FResultLines->setCurrentRow(0);
  FResultLines->setFocus(Qt::OtherFocusReason);
  Say(FromUtf8(FSet->ResultSentence()));
}

void TPracticeView::CopyResult() {
  if (!IsShowingResult()) return;
  QApplication::clipboard()->setText(ResultLines().join(u'\n') + u'\n');
  Say(Tr(words::kResultCopied));
}

void TPracticeView::SaveResult() {
  const QString path = FDialogs.GetTextFileName(Tr(words::kSaveResult));
  if (path.isEmpty()) return;
  const QByteArray text = (ResultLines().join(u'\n') + u'\n').toUtf8();
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
    FDialogs.ShowWarning(Tr(words::kCannotWrite).arg(path, file.errorString()));
    return;
  }
  Say(Tr(words::kResultSaved));
}

bool TPracticeView::KeyPressed(int key) {
  if (!FSet || IsShowingResult()) return false;
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (key == Qt::Key_F) {
    SayQuestion();
    return true;
  }
  if (FWaitingForNext) {
    if (!enter) return false;  // the answer may be looked at with the arrow keys
    NextQuestion();
    return true;
  }
  TQuestion& question = Current();
  switch (question.Kind()) {
    case TQuestionKind::Insert:
    case TQuestionKind::Search:
      if (enter) {
        Answered(question.Stop());
        return true;
      }
      if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // Below a free place there is nothing: the picture says so.
        if (!question.Standing()) return false;
        Answered(question.Step(key == Qt::Key_Left));
        return true;
      }
      if (key == Qt::Key_Up || key == Qt::Key_Home) {
        QApplication::beep();
        Say(Tr(words::kWayGoesDown));
        return true;
      }
      return false;
    case TQuestionKind::Delete:
      if (key == Qt::Key_Delete) {
        Answered(question.Choose(std::nullopt));
        return true;
      }
      return enter && AnswerWithKey(FPicture->FocusedKey());
    case TQuestionKind::Traversal:
      return enter && AnswerWithKey(FPicture->FocusedKey());
  }
  return false;
}

bool TPracticeView::AnswerWithKey(int item) {
  if (!FPicture->Drawn().Contains(item)) return false;
  const std::string& key = FPicture->Drawn().Key(item).text;
  TQuestion& question = Current();
  Answered(question.Kind() == TQuestionKind::Delete ? question.Choose(key) : question.Give(key));
  return true;
}

void TPracticeView::ItemClicked(int item) {
  if (!FSet || IsShowingResult()) return;
  if (FWaitingForNext) {
    NextQuestion();
    return;
  }
  if (item < 0) return;
  switch (Current().Kind()) {
    case TQuestionKind::Insert:
    case TQuestionKind::Search:
      WalkTo(item);
      break;
    case TQuestionKind::Delete:
      AnswerWithKey(item);
      break;
    case TQuestionKind::Traversal:
      // The focus stays where the student has clicked.
      if (FPicture->Drawn().Contains(item)) FPicture->FocusItem(item);
      AnswerWithKey(item);
      break;
  }
}

void TPracticeView::WalkTo(int item) {
  TQuestion& question = Current();
  // The steps from where the student stands down to the item.
  const int standing = StandingItem();
  if (item == standing) {
    Answered(question.Stop());
    return;
  }
  const std::optional<TFreePlace> place = FPicture->FreePlaceOf(item);
  const std::optional<std::vector<bool>> steps =
      StepsDown(FPicture->Drawn(), standing, place ? place->key : item,
                place ? std::optional(place->left) : std::nullopt);
  if (!steps) {
    QApplication::beep();
    Say(Tr(words::kWayGoesOn).arg(FPicture->ItemName(standing)));
    return;
  }
  TFeedback feedback;
  for (const bool left : *steps) {
    feedback = question.Step(left);
    if (!feedback.right || question.Done()) break;
  }
  if (feedback.text.empty() || (feedback.right && !question.Done())) feedback = question.Stop();
  Answered(feedback);
}

TPathMarks TPracticeView::Marks() {
  if (!FSet || IsShowingResult()) return {};
  return QuestionMarks(Current(), FPicture->Drawn(), FSet->Choice().keys);
}
