/*
 * Looks functions up by name in one shared library, whose file is chosen at the first request and
 * kept for the rest of the run.
 */
#include "U_PaperModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "U_Tr.h"

namespace {

QLibrary& PaperModule() {
  static QLibrary module = [] {
    const QString name = QStringLiteral("baumdemo-paper");
    const QString program = QCoreApplication::applicationDirPath();
    QStringList folders = {program + QStringLiteral("/../" BAUMDEMO_MODULE_DIR), program};
    if (const QString folder = qEnvironmentVariable("BAUMDEMO_PAPER_DIR"); !folder.isEmpty()) {
      // Put in front, so that a folder named in the environment wins over both usual places.
      folders.prepend(folder);
    }
    for (const QString& folder : folders) {
      const QString path = QDir(folder).filePath(name + QStringLiteral(".so"));
      if (QFileInfo::exists(path)) return QLibrary(path);
    }
    // Without a file in those folders the bare name is left to the loader's own search.
    return QLibrary(name);
  }();
  return module;
}

}  // namespace

void (*PaperFunctionNamed(const char* name, QString& error))() {
  QLibrary& module = PaperModule();
  if (const QFunctionPointer function = module.resolve(name)) return function;
  error = Tr(words::kNoPaperModule).arg(module.errorString());
  return nullptr;
}
