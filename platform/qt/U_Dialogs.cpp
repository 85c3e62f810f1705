#include "U_Dialogs.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValidator>

#include "U_CodePage.h"
#include "U_Notice.h"
#include "U_SysUtils.h"
#include "U_Tr.h"
#include "U_Win1252.h"

namespace {

// Brings the input to the composed form first, so an accent typed or pasted as a combining mark
// ("e" and U+0301) becomes the one character the user sees ("é"); then refuses any character
// that the key's text could not hold, so nothing typed or pasted is silently replaced.
class TWin1252Validator final : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& position) const override {
    QString composed = input.normalized(QString::NormalizationForm_C);
    if (composed != input) {
      // Composing only shortens the text; the cursor keeps its distance from the end.
      position = std::clamp(position - static_cast<int>(input.size() - composed.size()), 0,
                            static_cast<int>(composed.size()));
      input = std::move(composed);
    }
    FRefused.clear();
    for (qsizetype i = 0; i < input.size(); ++i) {
      if (!IsWin1252(input[i])) {
        // A character beyond the basic plane (an emoji) comes as a pair of code units.
        FRefused = input.mid(i, input[i].isHighSurrogate() && i + 1 < input.size() ? 2 : 1);
        return Invalid;
      }
    }
    return Acceptable;
  }

  // The first character that the last text refused could not hold; empty after a text that it
  // took.
  const QString& Refused() const { return FRefused; }

 private:
  mutable QString FRefused;
};

// Tree files are plain text; any file may be chosen.

// Up to this many characters a text stands in the box's own label, as it always has; a longer
// one (a long key, "Sortiert" of many keys) would be cut off or make the box taller than the
// screen.
constexpr qsizetype kLongText = 100;
constexpr int kLongTextColumns = 60;
constexpr double kLongTextScreenShare = 0.6;

// Puts a long text in a read-only view of its own in place of the box's label: wrapped anywhere
// so that no part is cut off, at most part of the screen high and scrolled beyond that, and
// selectable, so it can be copied as a whole. The box, its title and its button stay.
void ShowLongText(QMessageBox& box, const QString& text) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!label || !grid) return;  // another Qt: the box shows the text as it can
  auto* view = new QPlainTextEdit(text, &box);
  view->setObjectName(QStringLiteral("LongText"));
  view->setReadOnly(true);
  view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  view->setFrameShape(QFrame::NoFrame);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->viewport()->setAutoFillBackground(false);
  const QFontMetrics metrics(view->font());
  const int width = kLongTextColumns * metrics.averageCharWidth();
  view->setFixedWidth(width);
  const QRect screen = box.screen() ? box.screen()->availableGeometry() : QRect(0, 0, 800, 600);
  // Wrapped at this width, how high the text is, up to the screen's share.
  const QRect needed =
      metrics.boundingRect(QRect(0, 0, width, screen.height()), Qt::TextWrapAnywhere, text);
  view->setFixedHeight(std::min(needed.height() + 2 * metrics.height(),
                                static_cast<int>(kLongTextScreenShare * screen.height())));
  // The layout gives back the label's item, which is ours to release.
  const std::unique_ptr<QLayoutItem> labelItem(grid->replaceWidget(label, view));
  label->hide();
}

void ShowBox(QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);  // a key like "<b>" is shown as typed
  box.button(QMessageBox::Ok)->setText(Tr(words::kButtonOk));
  if (text.size() > kLongText) ShowLongText(box, text);
  box.exec();
}

}  // namespace

bool InputQuery(const QString& caption, const QString& prompt, std::string& value) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(caption);

  auto* label = new QLabel(prompt, &dialog);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);

  auto* line = new QLineEdit(FromWin1252(value), &dialog);
  label->setBuddy(line);  // names the field for assistive technology
  line->setMaxLength(kMaxInputLength);
  auto* validator = new TWin1252Validator(line);
  line->setValidator(validator);
  line->setMinimumWidth(250);
  line->selectAll();
  line->setFocus();

  // A refused character would otherwise vanish without a sign, and Enter would then take the
  // text still in the field: the warning signal, and a line that says why, seen and heard.
  auto* refusal = new TNotice(&dialog);
  refusal->setObjectName(QStringLiteral("Refusal"));
  QObject::connect(line, &QLineEdit::inputRejected, refusal, [validator, refusal] {
    if (validator->Refused().isEmpty()) return;  // the length limit, not a character
    QApplication::beep();
    refusal->Say(Tr(words::kNotInWindows1252).arg(validator->Refused()));
  });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(Tr(words::kButtonOk));
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  buttons->button(QDialogButtonBox::Cancel)->setText(Tr(words::kButtonCancel));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(label);
  layout->addWidget(line);
  layout->addWidget(refusal);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  if (dialog.exec() != QDialog::Accepted) return false;
  // The validator has let through only characters that convert.
  value = ToWin1252(line->text()).value_or(value);
  return true;
}

namespace {

// "OK" and "Cancel", as every dialog of the program has them, closing the dialog.
QDialogButtonBox* OkCancelButtons(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(Tr(words::kButtonOk));
  buttons->button(QDialogButtonBox::Cancel)->setText(Tr(words::kButtonCancel));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

bool InputLines(const QString& caption, const QString& prompt, QString& text) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(caption);
  auto* label = new QLabel(prompt, &dialog);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  auto* field = new QPlainTextEdit(text, &dialog);
  label->setBuddy(field);
  field->setTabChangesFocus(true);
  field->setMinimumSize(360, 200);
  auto* buttons = OkCancelButtons(dialog);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(label);
  layout->addWidget(field);
  layout->addWidget(buttons);
  field->setFocus();
  if (dialog.exec() != QDialog::Accepted) return false;
  text = field->toPlainText();
  return true;
}

bool AskTreeToGenerate(const QStringList& shapes, int maxCount, std::uint32_t maxNumber,
                       TGenerateAnswer& answer) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(Tr(words::kGenerate));
  auto* count = new QSpinBox(&dialog);
  count->setRange(1, maxCount);
  count->setValue(answer.count);
  auto* shape = new QComboBox(&dialog);
  shape->addItems(shapes);
  shape->setCurrentIndex(answer.shape);
  auto* number = new QSpinBox(&dialog);
  number->setRange(0, static_cast<int>(maxNumber));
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
  answer = {count->value(), shape->currentIndex(), static_cast<std::uint32_t>(number->value())};
  return true;
}

bool AskPractice(const QStringList& kinds, std::uint32_t maxNumber, TPracticeAnswer& answer) {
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
    box->setChecked(index >= answer.kinds.size() || answer.kinds[index]);
    questionsLayout->addWidget(box);
    boxes.push_back(box);
  }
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
  // A set needs at least one kind of question.
  const auto anyKind = [boxes, buttons] {
    const bool any =
        std::any_of(boxes.begin(), boxes.end(), [](QCheckBox* b) { return b->isChecked(); });
    buttons->button(QDialogButtonBox::Ok)->setEnabled(any);
  };
  for (QCheckBox* box : boxes)
    QObject::connect(box, &QCheckBox::toggled, &dialog, anyKind);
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
  answer.kinds.clear();
  for (QCheckBox* box : boxes)
    answer.kinds.push_back(box->isChecked());
  answer.texts = texts->isChecked();
  answer.successor = successor->isChecked();
  return true;
}

QString GetTextFileName(const QString& caption) {
  return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, {},
                                      Tr(words::kTextFilter));
}

QStringList GetResultFileNames(const QString& caption) {
  return QFileDialog::getOpenFileNames(QApplication::activeWindow(), caption, {},
                                       Tr(words::kResultFilter));
}

bool ShowTable(const QString& caption, const QStringList& rows) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(caption);
  auto* heading = new QLabel(rows.value(0), &dialog);
  auto* table = new QTableWidget(&dialog);
  table->setAccessibleName(rows.value(0));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->hide();
  // The second row names the columns, so that a screen reader says them with each cell.
  const QStringList header = rows.value(1).split(u'\t');
  int columns = static_cast<int>(header.size());
  for (qsizetype i = 2; i < rows.size(); ++i)
    columns = std::max(columns, static_cast<int>(rows[i].count(u'\t')) + 1);
  table->setColumnCount(columns);
  table->setHorizontalHeaderLabels(header);
  table->setRowCount(std::max(0, static_cast<int>(rows.size()) - 2));
  for (qsizetype i = 2; i < rows.size(); ++i) {
    const QStringList cells = rows[i].split(u'\t');
    for (qsizetype j = 0; j < cells.size(); ++j)
      table->setItem(static_cast<int>(i - 2), static_cast<int>(j), new QTableWidgetItem(cells[j]));
  }
  table->resizeColumnsToContents();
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

void ShowMessage(const std::string& text) {
  ShowBox(QMessageBox::NoIcon, FromWin1252(text));
}

void ShowException(const std::exception& error) {
  ShowBox(QMessageBox::Critical, FromWin1252(ExceptionMessage(error.what())));
}

void ShowInformation(const QString& text) {
  ShowBox(QMessageBox::Information, text);
}

void ShowWarning(const QString& text) {
  ShowBox(QMessageBox::Warning, text);
}

QString GetOpenFileName(const QString& caption) {
  return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, {},
                                      Tr(words::kTreeFileFilter));
}

QString GetPictureFileName(const QString& caption) {
  return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, {},
                                      Tr(words::kPictureFilter));
}

QString GetTactileFileName(const QString& caption, bool& largePaper) {
  const QString a4 = Tr(words::kTactileA4Filter);
  const QString a3 = Tr(words::kTactileA3Filter);
  const QString outline = Tr(words::kBrailleOutlineFilter);
  QString chosen = largePaper ? a3 : a4;
  const QString path = QFileDialog::getSaveFileName(
      QApplication::activeWindow(), caption, {},
      a4 + QStringLiteral(";;") + a3 + QStringLiteral(";;") + outline, &chosen);
  if (!path.isEmpty()) largePaper = chosen == a3;
  return path;
}

QString GetSaveFileName(const QString& caption) {
  return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, {},
                                      Tr(words::kTreeFileFilter));
}

void Guarded(const std::function<void()>& handler,
             const std::function<void(const std::exception&)>& show) noexcept {
  try {
    handler();
  } catch (const std::exception& error) {
    show(error);
  } catch (...) {
    show(std::runtime_error(Win1252(Say(words::kUnknownError))));
  }
}

QString ApplicationTitle() {
  return ApplicationTitleFor(QCoreApplication::applicationFilePath());
}

QString ApplicationTitleFor(const QString& executablePath) {
  const QString name = QFileInfo(executablePath).fileName();
  const qsizetype dot = name.indexOf(u'.');
  const QString stem = dot < 0 ? name : name.left(dot);
  return stem.left(1).toUpper() + stem.mid(1).toLower();
}

bool TPlatformDialogs::InputQuery(const QString& caption, const QString& prompt,
                                  std::string& value) {
  return ::InputQuery(caption, prompt, value);
}

bool TPlatformDialogs::InputLines(const QString& caption, const QString& prompt, QString& text) {
  return ::InputLines(caption, prompt, text);
}

void TPlatformDialogs::ShowMessage(const std::string& text) {
  ::ShowMessage(text);
}

void TPlatformDialogs::ShowInformation(const QString& text) {
  ::ShowInformation(text);
}

void TPlatformDialogs::ShowWarning(const QString& text) {
  ::ShowWarning(text);
}

void TPlatformDialogs::ShowException(const std::exception& error) {
  ::ShowException(error);
}

QString TPlatformDialogs::GetOpenFileName(const QString& caption) {
  return ::GetOpenFileName(caption);
}

QString TPlatformDialogs::GetSaveFileName(const QString& caption) {
  return ::GetSaveFileName(caption);
}

QString TPlatformDialogs::GetPictureFileName(const QString& caption) {
  return ::GetPictureFileName(caption);
}

QString TPlatformDialogs::GetTactileFileName(const QString& caption, bool& largePaper) {
  return ::GetTactileFileName(caption, largePaper);
}

bool TPlatformDialogs::AskTreeToGenerate(const QStringList& shapes, int maxCount,
                                         std::uint32_t maxNumber, TGenerateAnswer& answer) {
  return ::AskTreeToGenerate(shapes, maxCount, maxNumber, answer);
}

bool TPlatformDialogs::AskPractice(const QStringList& kinds, std::uint32_t maxNumber,
                                   TPracticeAnswer& answer) {
  return ::AskPractice(kinds, maxNumber, answer);
}

QString TPlatformDialogs::GetTextFileName(const QString& caption) {
  return ::GetTextFileName(caption);
}

QStringList TPlatformDialogs::GetResultFileNames(const QString& caption) {
  return ::GetResultFileNames(caption);
}

bool TPlatformDialogs::ShowTable(const QString& caption, const QStringList& rows) {
  return ::ShowTable(caption, rows);
}
