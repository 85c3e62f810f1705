// main() for GoogleTest suites that need a QApplication. Runs on the offscreen platform unless
// another one is asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // Settings go to a place of their own for tests, one file a process, so that tests run side
  // by side (ctest -j) never see each other's options; every test program starts without any,
  // and its file goes when it ends.
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication::setOrganizationName(QStringLiteral("baumdemo-test"));
  QCoreApplication::setApplicationName(
      QStringLiteral("baumdemo-test-%1").arg(QCoreApplication::applicationPid()));
  QSettings().clear();
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  QFile::remove(QSettings().fileName());
  return result;
}
