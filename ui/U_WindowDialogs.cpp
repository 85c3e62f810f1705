/*
 * Runs the modal dialogs behind TDialogs. The first six methods hand over to free functions of the
 * same name, and the file questions go to QFileDialog. AskTreeToGenerate, AskPractice and
 * ShowTable build their dialog on the stack, fill it from the arguments and block in exec() until
 * it closes. Answers travel through reference parameters, which serve both as the values first
 * shown and as the place for the result, so a caller must look at the return value before using
 * them. The active window is the parent of the dialogs built here.
 */
#include "U_WindowDialogs.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "U_PracticeSet.h"
#include "U_Tr.h"

// The leading :: matters in this and the next five methods: without it the name would find the
// member itself, which would call itself without end.
bool TDialogs::InputQuery(const QString& caption, const QString& prompt, std::string& value) {
  return ::InputQuery(caption, prompt, value);
}

bool TDialogs::InputLines(const QString& caption, const QString& prompt, QString& text) {
  return ::InputLines(caption, prompt, text);
}

void TDialogs::ShowMessage(const std::string& text) {
  ::ShowMessage(text);
}

void TDialogs::ShowInformation(const QString& text) {
  ::ShowInformation(text);
}

void TDialogs::ShowWarning(const QString& text) {
  ::ShowWarning(text);
}

void TDialogs::ShowException(const std::exception& error) {
  ::ShowException(error);
}

// Tree files are plain text; any file may be chosen.
QString TDialogs::GetOpenFileName(const QString& caption) {
  return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, {},
                                      Tr(words::kTreeFileFilter));
}

QString TDialogs::GetSaveFileName(const QString& caption) {
  return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, {},
                                      Tr(words::kTreeFileFilter));
}

QString TDialogs::GetPictureFileName(const QString& caption) {
  return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, {},
                                      Tr(words::kPictureFilter));
}

// The filter picked in the dialog is the only sign of the paper size, so the three filter texts
// must differ from one another in every language.
QString TDialogs::GetTactileFileName(const QString& caption, bool& largePaper) {
  const QString a4 = Tr(words::kTactileA4Filter);
  const QString a3 = Tr(words::kTactileA3Filter);
  const QString outline = Tr(words::kBrailleOutlineFilter);
  // Goes in as the filter selected at first and comes back as the one the user left selected.
  QString chosen = largePaper ? a3 : a4;
  const QString path = QFileDialog::getSaveFileName(
      QApplication::activeWindow(), caption, {},
      a4 + QStringLiteral(";;") + a3 + QStringLiteral(";;") + outline, &chosen);
  // Choosing the outline also sets largePaper to false, as A4 does; after Cancel the path is empty
  // and largePaper keeps its value.
  if (!path.isEmpty()) largePaper = chosen == a3;
  return path;
}

bool TDialogs::AskTreeToGenerate(const QStringList& shapes, int maxCount, std::uint32_t maxNumber,
                                 TGenerateAnswer& answer) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(Tr(words::kGenerate));
  auto* count = new QSpinBox(&dialog);
  // The range has to come before the value, because a spin box forces its value into the range it
  // has at that moment. A count of 15 with a maxCount of 10 is shown as 10.
  count->setRange(1, maxCount);
  count->setValue(answer.count);
  auto* shape = new QComboBox(&dialog);
  shape->addItems(shapes);
  shape->setCurrentIndex(answer.shape);
  auto* number = new QSpinBox(&dialog);
  // The spin box works in int, so maxNumber must not exceed the largest int. A new spin box ends
  // at 99, so setting a value of 4711 before this line would leave 99.
  number->setRange(0, static_cast<int>(maxNumber));
  // Shown in place of the minimum, so 0 reads as the words for a new number.
  number->setSpecialValueText(Tr(words::kNewNumber));
  number->setValue(static_cast<int>(answer.number));
  number->setToolTip(Tr(words::kGenerateHint));
  auto* form = new QFormLayout;
  form->addRow(Tr(words::kGenerateCount), count);
  form->addRow(Tr(words::kGenerateShape), shape);
  form->addRow(Tr(words::kGenerateNumber), number);
  auto* buttons = OkCancelButtons(dialog);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(buttons);
  count->setFocus();
  count->selectAll();
  if (dialog.exec() != QDialog::Accepted) return false;
  // The values stand in the order of the fields of TGenerateAnswer; reordering those fields means
  // reordering these too. The shape is -1 where the list of shapes was empty.
  answer = {count->value(), shape->currentIndex(), static_cast<std::uint32_t>(number->value())};
  return true;
}

// Except for the use, the answer is written only after the dialog was accepted. The use is set by
// the button that closes it.
bool TDialogs::AskPractice(const QStringList& kinds, std::uint32_t maxNumber,
                           TPracticeAnswer& answer) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(Tr(words::kPractice));
  auto* number = new QSpinBox(&dialog);
  number->setRange(0, static_cast<int>(maxNumber));
  number->setSpecialValueText(Tr(words::kNewNumber));
  number->setValue(static_cast<int>(answer.number));
  number->setToolTip(Tr(words::kPracticeHint));
  auto* questions = new QGroupBox(Tr(words::kPracticeQuestions), &dialog);
  auto* questionsLayout = new QVBoxLayout(questions);
  std::vector<QCheckBox*> boxes;
  for (qsizetype i = 0; i < kinds.size(); ++i) {
    auto* box = new QCheckBox(kinds[i], questions);
    const auto index = static_cast<std::size_t>(i);
    // A kind without a stored flag starts out checked, so a fresh answer with no flags offers
    // every kind. With four kinds and the flags true, false, the second box alone is off.
    box->setChecked(index >= answer.kinds.size() || answer.kinds[index]);
    questionsLayout->addWidget(box);
    boxes.push_back(box);
  }
  // Radio buttons exclude one another among the children of one parent. The key kind and the
  // delete rule therefore need a group box each; under a common parent, choosing a rule would
  // clear the key kind.
  auto* keys = new QGroupBox(Tr(words::kPracticeKeys), &dialog);
  auto* integers = new QRadioButton(Tr(words::kPracticeIntegers), keys);
  auto* texts = new QRadioButton(Tr(words::kPracticeTexts), keys);
  (answer.texts ? texts : integers)->setChecked(true);
  auto* keysLayout = new QHBoxLayout(keys);
  keysLayout->addWidget(integers);
  keysLayout->addWidget(texts);
  auto* rule = new QGroupBox(Tr(words::kPracticeRule), &dialog);
  auto* predecessor = new QRadioButton(Tr(words::kPracticePredecessor), rule);
  auto* successor = new QRadioButton(Tr(words::kPracticeSuccessor), rule);
  (answer.successor ? successor : predecessor)->setChecked(true);
  auto* ruleLayout = new QHBoxLayout(rule);
  ruleLayout->addWidget(predecessor);
  ruleLayout->addWidget(successor);
  auto* form = new QFormLayout;
  form->addRow(Tr(words::kPracticeNumber), number);
  auto* buttons = OkCancelButtons(dialog);
  // The same set for a class: as a package for its learning platform, or on paper.
  answer.use = TPracticeAnswer::TUse::Practise;
  // The buttons that start something with the set, enabled and disabled together below; Cancel is
  // not among them and stays usable.
  std::vector<QPushButton*> uses = {buttons->button(QDialogButtonBox::Ok)};
  for (const auto& [caption, use] :
       {std::pair(&words::kSavePackageItem, TPracticeAnswer::TUse::Package),
        std::pair(&words::kPrintWorksheetItem, TPracticeAnswer::TUse::Worksheet)}) {
    // A button with ActionRole does not close the dialog by itself, so its handler has to call
    // accept(), after noting the use. OK notes nothing and leaves Practise standing.
    QPushButton* button = buttons->addButton(Tr(*caption), QDialogButtonBox::ActionRole);
    // The use is copied into the handler, since the loop variable is gone by the time of the
    // click. The dialog and the answer are held by reference and both outlive exec().
    QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &answer, chosen = use] {
      answer.use = chosen;
      dialog.accept();
    });
    uses.push_back(button);
  }
  // A set needs at least one kind of question.
  const auto anyKind = [boxes, uses] {
    // False for an empty list too, so with no kinds offered the buttons stay disabled.
    const bool any =
        std::any_of(boxes.begin(), boxes.end(), [](QCheckBox* b) { return b->isChecked(); });
    for (QPushButton* button : uses)
      button->setEnabled(any);
  };
  for (QCheckBox* box : boxes)
    QObject::connect(box, &QCheckBox::toggled, &dialog, anyKind);
  // The boxes got their state before the signals were connected, so the buttons must be brought
  // into line once by hand, as for an answer with all its flags off.
  anyKind();
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(questions);
  layout->addWidget(keys);
  layout->addWidget(rule);
  layout->addWidget(buttons);
  number->setFocus();
  number->selectAll();
  if (dialog.exec() != QDialog::Accepted) return false;
  answer.number = static_cast<std::uint32_t>(number->value());
  // The old flags go first, so that afterwards there is exactly one for each kind offered, in the
  // order of kinds.
  answer.kinds.clear();
  for (QCheckBox* box : boxes)
    answer.kinds.push_back(box->isChecked());
  answer.texts = texts->isChecked();
  answer.successor = successor->isChecked();
  return true;
}

QString TDialogs::GetTextFileName(const QString& caption) {
  return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, {},
                                      Tr(words::kTextFilter));
}

bool TDialogs::AskMastery(int& mastery) {
  bool ok = false;
  // Cancel makes getInt return a number as well, so only ok tells whether it was chosen.
  const int chosen =
      QInputDialog::getInt(QApplication::activeWindow(), Tr(words::kSavePackage),
                           Tr(words::kPackageMastery), mastery, 0, kQuestionsPerSet, 1, &ok);
  if (ok) mastery = chosen;
  return ok;
}

QString TDialogs::GetPackageFileName(const QString& caption, const QString& suggested) {
  return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, suggested,
                                      Tr(words::kPackageFilter));
}

QStringList TDialogs::GetResultFileNames(const QString& caption) {
  return QFileDialog::getOpenFileNames(QApplication::activeWindow(), caption, {},
                                       Tr(words::kResultFilter));
}

// Nothing is saved here: true only tells the caller that the save button was pressed. value()
// gives an empty text for a missing row, so a list with fewer than two rows still opens a table
// without data.
bool TDialogs::ShowTable(const QString& caption, const QStringList& rows) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(caption);
  auto* heading = new QLabel(rows.value(0), &dialog);
  auto* table = new QTableWidget(&dialog);
  table->setAccessibleName(rows.value(0));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->hide();
  // The second row names the columns, so that a screen reader says them with each cell.
  const QStringList header = rows.value(1).split(u'\t');
  // The widest row decides, since rows may have more cells than there are column names. Two names
  // and a row with three tabs make four columns.
  int columns = static_cast<int>(header.size());
  for (qsizetype i = 2; i < rows.size(); ++i)
    columns = std::max(columns, static_cast<int>(rows[i].count(u'\t')) + 1);
  // The columns and rows must exist before labels and items are put in, as the table has no place
  // for an item outside its size.
  table->setColumnCount(columns);
  table->setHorizontalHeaderLabels(header);
  // The heading and the column names are not data: five strings make three table rows, and a
  // single string makes 0 rather than -1.
  table->setRowCount(std::max(0, static_cast<int>(rows.size()) - 2));
  for (qsizetype i = 2; i < rows.size(); ++i) {
    // String i fills table row i - 2. A row with fewer cells than columns leaves the rest without
    // items, and the table owns the items it is given.
    const QStringList cells = rows[i].split(u'\t');
    for (qsizetype j = 0; j < cells.size(); ++j)
      table->setItem(static_cast<int>(i - 2), static_cast<int>(j), new QTableWidgetItem(cells[j]));
  }
  table->resizeColumnsToContents();
  // Save reports through accepted and Close through rejected, whatever their captions say, which
  // is what makes the return value true for Save alone.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Close, &dialog);
  buttons->button(QDialogButtonBox::Save)->setText(Tr(words::kSaveEvaluationItem));
  buttons->button(QDialogButtonBox::Close)->setText(Tr(words::kButtonClose));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(heading);
  layout->addWidget(table, 1);
  layout->addWidget(buttons);
  dialog.resize(720, 480);
  table->setFocus();
  return dialog.exec() == QDialog::Accepted;
}
