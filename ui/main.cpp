#include <QApplication>

#include "Io.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  TF_Baum F_Baum;
  F_Baum.showMaximized();
  return application.exec();
}
