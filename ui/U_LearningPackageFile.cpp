/*
 * Builds a learning package from two entries, the manifest and the web page with the package
 * filled in, and has them written as a zip. The function that writes it is fetched by name after
 * the page has been found, read and filled, so a bad page is reported before any file is written.
 */
#include "U_LearningPackageFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include "U_Paper.h"
#include "U_PaperModule.h"
#include "U_Quoted.h"
#include "U_Tr.h"

namespace {

// The order is the precedence: the environment variable, then the page beside the program, then
// the built one.
QStringList PagePlaces() {
  QStringList places;
  if (const QString named = qEnvironmentVariable("BAUMDEMO_PAGE"); !named.isEmpty())
    places << named;
  places << QDir(QCoreApplication::applicationDirPath())
                .filePath(QStringLiteral("../" BAUMDEMO_PAGE_DIR "/baumdemo.html"))
         << QStringLiteral(BAUMDEMO_BUILT_PAGE);
  return places;
}

}  // namespace

bool WriteLearningPackage(const QString& path, const TLearningPackage& package, QString& error) {
  const QStringList places = PagePlaces();
  QString pagePath;
  for (const QString& place : places) {
    // The first place that exists is final; if it can't be read or filled, the later ones aren't
    // tried.
    if (QFile::exists(place)) {
      pagePath = place;
      break;
    }
  }
  if (pagePath.isEmpty()) {
    error = Tr(words::kPackageNeedsPage).arg(places.join(QStringLiteral(", ")));
    return false;
  }
  QFile pageFile(pagePath);
  if (!pageFile.open(QIODevice::ReadOnly)) {
    error = Tr(words::kCannotRead).arg(Quoted(pagePath), pageFile.errorString());
    return false;
  }
  const QByteArray page = pageFile.readAll();
  const std::optional<std::string> filled = PageOfPackage(
      std::string_view(page.constData(), static_cast<std::size_t>(page.size())), package);
  // No value means the file has no place for the package, so it is refused by name.
  if (!filled) {
    error = Tr(words::kNotThePage).arg(Quoted(pagePath));
    return false;
  }
  const std::string manifest = PackageManifest(package);
  const std::vector<std::pair<QString, QByteArray>> files = {
      {QString::fromUtf8(kPackageManifest.data(), static_cast<qsizetype>(kPackageManifest.size())),
       QByteArray::fromStdString(manifest)},
      {QString::fromUtf8(kPackagePage.data(), static_cast<qsizetype>(kPackagePage.size())),
       QByteArray::fromStdString(*filled)},
  };
  auto* write = PaperFunction<decltype(BaumdemoWriteZip)>("BaumdemoWriteZip", error);
  if (!write) return false;
  QString why;
  if (write(path, files, why)) return true;
  error = Tr(words::kCannotWriteWhy).arg(QuotedFileName(path), why);
  return false;
}
