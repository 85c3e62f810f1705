// Start-up of the program as main() does it, ending after the first paint of the tree's box.
#include <QApplication>

#include "FirstPaint.h"
#include "Io.h"
#include "U_TreePicture.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  TF_Baum F_Baum;
  new TQuitAfterFirstPaint(&F_Baum.PaintBox());
  F_Baum.showMaximized();
  const int status = application.exec();
  PrintProcessCpuMilliseconds();
  return status;
}
