/*
 * Shows the handbook page of the current language in a dialog that is found again by its object
 * name, so each owner has at most one open.
 */
#include "U_Handbook.h"

#include <QDialog>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "U_Language.h"
#include "U_Tr.h"

namespace {

constexpr const char* kHandbookName = "Handbuch";

}  // namespace

QString HandbookSource() {
  return Language() == TLanguage::English ? QStringLiteral("qrc:/handbuch/en.html")
                                          : QStringLiteral("qrc:/handbuch/de.html");
}

void ShowHandbook(QWidget& owner) {
  auto* window = owner.findChild<QDialog*>(QLatin1String(kHandbookName));
  if (!window) {
    window = new QDialog(&owner);
    window->setObjectName(QLatin1String(kHandbookName));
    // Closing destroys the dialog, so the next call finds none and loads the page for the language
    // then set.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(Tr(words::kHandbookItem));
    auto* text = new QTextBrowser(window);
    text->setOpenExternalLinks(true);
    text->setSource(QUrl(HandbookSource()));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    window->resize(900, 700);
  }
  window->show();
  window->raise();
  window->activateWindow();
}
