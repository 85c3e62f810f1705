// A set as a learning package from the command line, without a display: the zip read back, its
// manifest checked as a learning platform reads it, the set written into the page.
#include <gtest/gtest.h>

#include <map>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <zip.h>

#include "PdfTools.h"
#include "U_PracticeMode.h"
#include "WindowFixture.h"

namespace {

// Every file of a zip archive by name; empty for a file that is none.
std::map<QString, QByteArray> ZipFiles(const QString& path) {
  std::map<QString, QByteArray> files;
  zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr);
  if (!archive) return files;
  // Entries are read by index, so the archive need not be known beforehand; each one's name and
  // unpacked size come from its stat.
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
    // The buffer has the unpacked size from the start, since zip_fread writes into it and does not
    // make it grow.
    QByteArray bytes(static_cast<qsizetype>(stat.size), '\0');
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    files[QString::fromUtf8(stat.name)] = bytes;
  }
  zip_close(archive);
  return files;
}

// What a platform reads of a manifest: the namespaces, the items, the resources and their files.
struct TManifest {
  // items holds the resource identifiers the items refer to, not the items' own. That is why they
  // can be compared with scos and looked up in hrefOf.
  QString rootNamespace, schemaVersion, mastery;
  QStringList titles, items, scos, files;
  std::map<QString, QString> hrefOf;  // resource identifier → href
};

TManifest ReadManifest(const QByteArray& text) {
  TManifest manifest;
  QXmlStreamReader xml(text);
  const QString adlcp = QStringLiteral("http://www.adlnet.org/xsd/adlcp_rootv1p2");
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    // name() leaves out the prefix, so an element is recognised whichever prefix the manifest
    // gives its namespace.
    const QStringView name = xml.name();
    const QXmlStreamAttributes attributes = xml.attributes();
    if (name == u"manifest") manifest.rootNamespace = xml.namespaceUri().toString();
    // readElementText reads on to the closing tag. A child element inside would raise an error in
    // the reader, which the check after the loop reports.
    if (name == u"schemaversion") manifest.schemaVersion = xml.readElementText();
    if (name == u"title") manifest.titles << xml.readElementText();
    if (name == u"masteryscore") manifest.mastery = xml.readElementText();
    if (name == u"item")
      manifest.items << attributes.value(QStringLiteral("identifierref")).toString();
    if (name == u"resource") {
      manifest.hrefOf[attributes.value(QStringLiteral("identifier")).toString()] =
          attributes.value(QStringLiteral("href")).toString();
      // The attribute is looked up by its namespace, not its prefix: a scormtype without that
      // namespace does not make the resource a sco.
      if (attributes.value(adlcp, QStringLiteral("scormtype")) == u"sco")
        manifest.scos << attributes.value(QStringLiteral("identifier")).toString();
    }
    if (name == u"file") manifest.files << attributes.value(QStringLiteral("href")).toString();
  }
  // Malformed XML also ends the loop, because atEnd() is true after an error. Only this check
  // tells a broken manifest from one read to its end.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return manifest;
}

class LearningPackageFile : public ::testing::Test {
 protected:
  void SetUp() override {
    page = folder.filePath(QStringLiteral("seite.html"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<!DOCTYPE html><head><meta name="baumdemo-lernpaket" content=""></head>)");
  }
  // Runs the program to its end and returns its exit code. What it wrote to standard error is left
  // in said, replacing the text of the run before.
  int Run(const QStringList& arguments, const QString& pageFile) {
    QProcess program;
    QProcessEnvironment environment = WithoutDisplay(folder.path());
    environment.insert(QStringLiteral("BAUMDEMO_PAGE"), pageFile);
    // The tests compare German messages and titles, so the language is fixed whatever the machine
    // uses.
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(BAUMDEMO_EXECUTABLE), arguments);
    EXPECT_TRUE(program.waitForFinished(30000));
    said = QString::fromLocal8Bit(program.readAllStandardError());
    return program.exitCode();
  }

  QTemporaryDir folder;
  QString page;
  QString said;
};

TEST_F(LearningPackageFile, OneItemWithThePageAsItsScoAndTheSetInThePage) {
  const QString path = folder.filePath(QStringLiteral("paket.zip"));
  ASSERT_EQ(Run({QStringLiteral("--lernpaket"), QStringLiteral("4711N"), QStringLiteral("--fragen"),
                 QStringLiteral("einfuegen,suchen"), QStringLiteral("--texte"),
                 QStringLiteral("--bestehen"), QStringLiteral("8"), path},
                page),
            0)
      << said.toStdString();
  const std::map<QString, QByteArray> files = ZipFiles(path);
  ASSERT_EQ(files.size(), 2U);
  ASSERT_TRUE(files.count(QStringLiteral("imsmanifest.xml")));
  ASSERT_TRUE(files.count(QStringLiteral("baumdemo.html")));
  const TManifest manifest = ReadManifest(files.at(QStringLiteral("imsmanifest.xml")));
  EXPECT_EQ(manifest.rootNamespace,
            QStringLiteral("http://www.imsproject.org/xsd/imscp_rootv1p1p2"));
  EXPECT_EQ(manifest.schemaVersion, QStringLiteral("1.2"));
  EXPECT_EQ(manifest.mastery, QStringLiteral("8"));
  ASSERT_EQ(manifest.items.size(), 1);
  // Equal lists mean that the one item points to the one sco; a second sco, or an item without
  // one, would fail here.
  EXPECT_EQ(manifest.scos, manifest.items);
  // at() throws for an identifier no resource has, so a dangling reference fails the test instead
  // of comparing with an empty href.
  EXPECT_EQ(manifest.hrefOf.at(manifest.items.constFirst()), QStringLiteral("baumdemo.html"));
  // Every file of the package is listed, and every file listed is in it.
  QStringList inZip;
  // The manifest does not list itself, so it is left out. The comparison below depends on order,
  // and the map yields its names sorted.
  for (const auto& [name, bytes] : files)
    if (name != u"imsmanifest.xml") inZip << name;
  EXPECT_EQ(manifest.files, inZip);
  EXPECT_EQ(manifest.titles.constFirst(),
            QStringLiteral("Aufgabe 4711 (Nachfolger), Einfügen und Suchen, Texte"));
  // The whole page is compared byte for byte: the content now starts with the 4711 and N of
  // "4711N" and ends with the 8 of --bestehen, and everything around it is as SetUp wrote it.
  EXPECT_EQ(
      files.at(QStringLiteral("baumdemo.html")),
      QByteArray(
          R"(<!DOCTYPE html><head><meta name="baumdemo-lernpaket" content="4711.N.T.12 8"></head>)"));
}

TEST_F(LearningPackageFile, WrongWordsAndAFileThatIsNoPageAreRefusedAndWriteNothing) {
  const QString path = folder.filePath(QStringLiteral("paket.zip"));
  const QString other = folder.filePath(QStringLiteral("anders.html"));
  QFile file(other);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<!DOCTYPE html><title>x</title>");
  // Closed by hand, since file lives until the end of the test and its buffered text has to be on
  // disk before Run starts the program.
  file.close();
  struct Case {
    QStringList arguments;
    QString pageFile;
    QString said;
  };
  // Each case has one thing wrong and is otherwise complete, so its message can be tied to that:
  // 11 is refused for --bestehen where 8 passes above, and the last case differs only in its page,
  // which has no meta tag.
  const Case cases[] = {
      {{QStringLiteral("--lernpaket"), QStringLiteral("abc"), path},
       page,
       QStringLiteral("Die Nummer einer Aufgabe")},
      {{QStringLiteral("--lernpaket"), QStringLiteral("4711")},
       page,
       QStringLiteral("--lernpaket braucht die DATEI")},
      {{QStringLiteral("--lernpaket"), QStringLiteral("4711"), QStringLiteral("--fragen"),
        QStringLiteral("einfuegen,raten"), path},
       page,
       QStringLiteral("Unbekannte Art von Fragen: raten.")},
      {{QStringLiteral("--lernpaket"), QStringLiteral("4711"), QStringLiteral("--bestehen"),
        QStringLiteral("11"), path},
       page,
       QStringLiteral("Zum Bestehen")},
      {{QStringLiteral("--lernpaket"), QStringLiteral("4711"), path},
       other,
       QStringLiteral("ist keine Seite dieses Programms")},
  };
  for (const Case& c : cases) {
    // The cases share one loop body; the trace adds the arguments to a failure, so it shows which
    // one it was.
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    EXPECT_EQ(Run(c.arguments, c.pageFile), 1);
    EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
    // All cases share this path, so it is checked after each: a refused run must not even leave an
    // empty file behind.
    EXPECT_FALSE(QFile::exists(path));
  }
}

// The practice dialog's "Als Lernpaket speichern …": the count that passes asked (the last one
// offered again), the file chosen, ".zip" added where it has no suffix.
class PackageFromTheWindow : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    page = folder.filePath(QStringLiteral("seite.html"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<meta name="baumdemo-lernpaket" content="">)");
    // The window runs in the test's own process, so the page is named in this process's
    // environment and not in that of a started program.
    qputenv("BAUMDEMO_PAGE", page.toLocal8Bit());
  }
  void TearDown() override {
    // The variable would outlast the fixture and name a page in a folder that is deleted with it.
    qunsetenv("BAUMDEMO_PAGE");
    WindowTest::TearDown();
  }
  TAnsweredDialogs& Dialogs() { return dynamic_cast<TAnsweredDialogs&>(window->Dialogs()); }

  QTemporaryDir folder;
  QString page;
};

TEST_F(PackageFromTheWindow, TheSetChosenIsSavedAsAPackageAndNothingIsPractised) {
  TPracticeAnswer answer{4711, {true, true, false, false, false, false, false}, true, true};
  // The dialog's answer asks for the package instead of practice, which is why no practice view
  // may exist after Trigger.
  answer.use = TPracticeAnswer::TUse::Package;
  Dialogs().PracticeAnswer = answer;
  Dialogs().MasteryAnswer = 8;
  // Chosen without a suffix; the archive is looked for below as "paket.zip".
  fileToChoose = folder.filePath(QStringLiteral("paket"));
  Trigger("Ueben");
  EXPECT_EQ(Dialogs().MasteryOffered, 6);
  EXPECT_EQ(Dialogs().PackageNameSuggested, QStringLiteral("aufgabe-4711.zip"));
  EXPECT_EQ(window->Practising().View(), nullptr);
  const std::map<QString, QByteArray> files =
      ZipFiles(folder.filePath(QStringLiteral("paket.zip")));
  ASSERT_EQ(files.size(), 2U);
  // The same set chosen in the window gives the same content as the command line's arguments do in
  // the test above.
  EXPECT_EQ(files.at(QStringLiteral("baumdemo.html")),
            QByteArray(R"(<meta name="baumdemo-lernpaket" content="4711.N.T.12 8">)"));
  EXPECT_TRUE(Said().contains(QStringLiteral("Lernpaket gespeichert: „paket.zip“")));

  // Asked again, the count chosen last is offered; cancelled there, nothing is written.
  Dialogs().MasteryAnswer.reset();
  // A file name stands ready, so if no file appears it is because the count was cancelled and not
  // for want of a name.
  fileToChoose = folder.filePath(QStringLiteral("zweites.zip"));
  Trigger("Ueben");
  EXPECT_EQ(Dialogs().MasteryOffered, 8);
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("zweites.zip"))));
  fileToChoose.clear();
  // Neither the saving nor the cancelling may have raised a warning: to cancel is not an error.
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
