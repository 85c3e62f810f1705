#include <QApplication>
#include <QCommandLineParser>
#include <QDirIterator>
#include <QIcon>

#include "Io.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Where the settings of the picture are kept, and what --version says.
  QCoreApplication::setOrganizationName(QStringLiteral("baumdemo"));
  QCoreApplication::setApplicationName(QStringLiteral("baumdemo"));
  QCoreApplication::setApplicationVersion(QStringLiteral(BAUMDEMO_VERSION));
  // The task bar finds the menu entry, and with it the name and icon, by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral(BAUMDEMO_APP_ID));

  // Qt's own options (-style, -reverse, …) have been taken out of the arguments already.
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Der Binärbaum - Grafische Demonstration: ein geordneter Binärbaum zum "
                     "Einfügen, Löschen und Suchen von Schlüsseln."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(
      QStringLiteral("DATEI"),
      QStringLiteral("Ein Baum als Textdatei, der beim Start geöffnet wird."),
      QStringLiteral("[DATEI]"));
  parser.process(application);  // --help and --version print and end here
  if (parser.positionalArguments().size() > 1) {
    parser.showHelp(2);
  }

  QIcon icon;
  for (QDirIterator size(QStringLiteral(":/icons")); size.hasNext();)
    icon.addFile(size.next() + QStringLiteral("/" BAUMDEMO_APP_ID ".png"));
  QApplication::setWindowIcon(icon);

  TF_Baum F_Baum;
  if (!parser.positionalArguments().isEmpty()) {
    F_Baum.OpenAtStart(parser.positionalArguments().constFirst());
  }
  F_Baum.showMaximized();
  return application.exec();
}
