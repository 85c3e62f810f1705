/*
 * Shows the pseudocode of the picture's last command or traversal and marks how far the shown
 * steps have got. The constructor fixes the list's width and then ties the panel to the picture in
 * two ways: PathChanged makes Follow rebuild the whole list, and the step note lets the picture
 * ask for the current line's text. The list itself holds the state: its current row is the current
 * line, and UserRole marks the lines gone through.
 */
#include "U_AlgorithmPanel.h"

#include <algorithm>

#include <QFontMetrics>
#include <QListWidget>

#include "U_Algorithm.h"
#include "U_Tr.h"
#include "U_TreePicture.h"
#include "U_Win1252.h"

TAlgorithmPanel::TAlgorithmPanel(TTreePicture& picture, QWidget* parent)
    : QDockWidget(Tr(words::kAlgorithm), parent),
      FPicture(picture),
      FPictureAlive(&picture),
      FLines(new QListWidget(this)) {
  setObjectName(QStringLiteral("Algorithmus"));
  // Shown and hidden from the picture's menu only.
  setFeatures(QDockWidget::NoDockWidgetFeatures);
  FLines->setObjectName(QStringLiteral("AlgorithmusZeilen"));
  FLines->setAccessibleName(Tr(words::kAlgorithm));
  FLines->setSelectionMode(QAbstractItemView::SingleSelection);
  FLines->setFocusPolicy(Qt::ClickFocus);  // the picture keeps the keyboard
  QFont code(QStringLiteral("Liberation Mono"));
  code.setStyleHint(QFont::Monospace);
  FLines->setFont(code);
  // Wide enough for the longest line of any algorithm, so that no line is cut off.
  int widest = 0;
  const QFontMetrics metrics = FLines->fontMetrics();  // of the font as the list resolves it
  const auto measure = [&](const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
      widest = std::max(widest, metrics.horizontalAdvance(FromUtf8(line)));
  };
  // AlgorithmLines takes a rule with every command, so all pairs are measured: 3 commands times 2
  // rules, 6 texts. A command or traversal added later has to be measured here too, or its lines
  // may be cut off with the scroll bar switched off.
  for (const TCommand command : {TCommand::Insert, TCommand::Search, TCommand::Delete}) {
    for (const TDeleteRule rule : {TDeleteRule::Predecessor, TDeleteRule::Successor})
      measure(AlgorithmLines(command, rule));
  }
  for (const TTraversal order :
       {TTraversal::Preorder, TTraversal::Inorder, TTraversal::Postorder, TTraversal::Levelorder})
    measure(TraversalLines(order));
  // As wide as the lines, no wider: the rest of the window stays the picture's.
  FLines->setFixedWidth(widest + 2 * FLines->frameWidth() + metrics.averageCharWidth() * 2);
  FLines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidget(FLines);
  connect(&picture, &TTreePicture::PathChanged, this, [this] { Follow(); });
  picture.SetStepNote([this] { return CurrentLineNote(); });
  // The picture may already show a path, for which no signal would come.
  Follow();
}

TAlgorithmPanel::~TAlgorithmPanel() {
  // The note callback holds this panel's address, so it has to go before the panel does. The
  // QPointer is asked because the reference FPicture would dangle if the picture went first.
  if (FPictureAlive) FPictureAlive->SetStepNote({});
}

QString TAlgorithmPanel::CurrentLineNote() const {
  const int current = CurrentLine();
  if (!isVisible() || current < 0) return {};
  return Tr(words::kAlgorithmLine).arg(current + 1).arg(FLines->item(current)->text().trimmed());
}

void TAlgorithmPanel::Follow() {
  std::vector<std::string> lines;
  std::vector<int> through;
  int current = -1;
  const TShownPath& path = FPicture.ShownPath();
  const int shown = path.StepsShown();
  if (const TCourse* course = path.Course()) {
    lines = AlgorithmLines(course->command, course->rule);
    // `shown` is a count, while CourseLine takes an index: with 3 steps shown the current line is
    // that of step 2, with none shown there is no current line.
    through = CourseLines(*course, shown);
    // The line of the last step shown.
    current = shown == 0 ? -1 : CourseLine(*course, shown - 1);
  } else if (const std::optional<TTraversal> order = FPicture.ShownTraversal()) {
    lines = TraversalLines(*order);
    // A traversal has one line for all its steps, so the mark stays put as they go on.
    if (shown > 0) {
      current = TraversalLine(*order);
      through = {current};
    }
  }

  FLines->clear();
  for (const std::string& line : lines)
    FLines->addItem(FromUtf8(line));
  for (const int line : through) {
    QListWidgetItem* item = FLines->item(line);
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    item->setData(Qt::UserRole, true);
  }
  if (current >= 0) {
    FLines->setCurrentRow(current);
  } else {
    FLines->setCurrentRow(-1);
  }
}

int TAlgorithmPanel::CurrentLine() const {
  return FLines->currentRow();
}

QStringList TAlgorithmPanel::Lines() const {
  QStringList lines;
  for (int i = 0; i < FLines->count(); ++i)
    lines << FLines->item(i)->text();
  return lines;
}

QList<int> TAlgorithmPanel::LinesGoneThrough() const {
  QList<int> lines;
  for (int i = 0; i < FLines->count(); ++i) {
    if (FLines->item(i)->data(Qt::UserRole).toBool()) lines << i;
  }
  return lines;
}
