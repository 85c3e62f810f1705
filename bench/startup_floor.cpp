// The floor for start-up: a bare main window with a menu bar, ending after its first paint.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

#include "FirstPaint.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  for (const char* title : {"&Datei", "&Element", "&Ausgabe"})
    window.menuBar()->addMenu(title);
  auto* client = new QWidget(&window);
  client->setAutoFillBackground(true);
  window.setCentralWidget(client);
  new TQuitAfterFirstPaint(client);
  window.showMaximized();
  const int status = application.exec();
  PrintProcessCpuMilliseconds();
  return status;
}
