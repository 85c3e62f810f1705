#include "U_Dialogs.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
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
  // The box's label is the one that shows the text; its object name is Qt's own affair.
  QLabel* label = nullptr;
  for (QLabel* each : box.findChildren<QLabel*>()) {
    if (each->text() == text) label = each;
  }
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

QDialogButtonBox* OkCancelButtons(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(Tr(words::kButtonOk));
  buttons->button(QDialogButtonBox::Cancel)->setText(Tr(words::kButtonCancel));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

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
