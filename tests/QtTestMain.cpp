// main() for GoogleTest suites that need a QApplication. Runs on the offscreen platform unless
// another one is asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // Settings go to a place of their own for tests, and every test program starts without any.
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication::setOrganizationName(QStringLiteral("baumdemo-test"));
  QCoreApplication::setApplicationName(QStringLiteral("baumdemo-test"));
  QSettings().clear();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
