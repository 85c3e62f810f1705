#include <QApplication>
#include <QDirIterator>
#include <QIcon>

#include "Io.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Where the settings of the picture are kept.
  QCoreApplication::setOrganizationName(QStringLiteral("baumdemo"));
  QCoreApplication::setApplicationName(QStringLiteral("baumdemo"));
  // The task bar finds the menu entry, and with it the name and icon, by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral(BAUMDEMO_APP_ID));
  QIcon icon;
  for (QDirIterator size(QStringLiteral(":/icons")); size.hasNext();)
    icon.addFile(size.next() + QStringLiteral("/" BAUMDEMO_APP_ID ".png"));
  QApplication::setWindowIcon(icon);

  TF_Baum F_Baum;
  F_Baum.showMaximized();
  return application.exec();
}
