#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>

#include "Io.h"
#include "U_LearningPackageFile.h"
#include "U_PracticeSet.h"
#include "U_Quoted.h"
#include "U_ResultFiles.h"
#include "U_Settings.h"
#include "U_TactileExport.h"
#include "U_Tr.h"
#include "U_TreeExport.h"
#include "U_TreeFile.h"
#include "U_TreePicture.h"
#include "U_Worksheet.h"
#include "U_Zoom.h"

namespace {

// The restored window's paint box, the default size of an exported picture.
constexpr int kExportWidth = 736;
constexpr int kExportHeight = 435;

bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Qt's own options, which the application takes out of the arguments before the program sees
// them and which ask for a window.
bool IsQtOption(std::string_view argument) {
  for (const char* option : {"-platform", "-platformpluginpath", "-platformtheme", "-plugin",
                             "-qwindowgeometry", "-qwindowtitle", "-qwindowicon", "-style",
                             "-stylesheet", "-reverse", "-session", "-widgetcount", "-display",
                             "-geometry", "-title", "-name", "-sync", "-nograb", "-dograb"}) {
    if (argument == option || argument.substr(0, argument.find('=')) == option) return true;
  }
  return false;
}

// Whether the program only prints (--help, --version, or why an option is not known) or
// exports: then it needs no display, and works over a remote shell or in a script too.
bool WithoutWindow(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    for (const char* option : {"-h", "-?", "--help", "--help-all", "-v", "--version"}) {
      if (argument == option) return true;
    }
    for (std::string_view option :
         {"--export", "--tastbild", "--auswerten", "--arbeitsblatt", "--lernpaket"}) {
      if (argument == option || argument.substr(0, option.size() + 1) == std::string(option) + '=')
        return true;
    }
    // An option the parser will refuse is refused without a display as with one.
    if (!HasDisplay() && argument.size() > 1 && argument[0] == '-' && !IsQtOption(argument))
      return true;
  }
  return false;
}

int Fail(const QString& message) {
  std::fprintf(stderr, "baumdemo: %s\n", message.toLocal8Bit().constData());
  return 1;
}

// --auswerten: a class's results counted together, the table printed and saved beside the first
// of them as auswertung.txt (not .tsv, so that the class's *.tsv next time leaves it out).
int Evaluate(const QStringList& paths) {
  if (paths.isEmpty()) return Fail(Tr(words::kEvaluateNeedsFiles));
  QString refusal;
  const std::optional<TEvaluation> evaluation = EvaluateFiles(paths, refusal);
  if (!evaluation) return Fail(refusal);
  const QByteArray table = TableText(*evaluation);
  std::fwrite(table.constData(), 1, static_cast<std::size_t>(table.size()), stdout);
  const QString path =
      QFileInfo(paths.constFirst()).dir().filePath(QStringLiteral("auswertung.txt"));
  QString error;
  if (!WriteTable(path, *evaluation, error)) return Fail(error);
  std::fprintf(stderr, "%s\n", Tr(words::kEvaluationSaved).arg(path).toLocal8Bit().constData());
  return 0;
}

// The language, chosen before any text is made: --sprache where it is given (the last one
// counts), else the one chosen in the window last, else the environment's. False, with the
// refusal said, for a language it does not have.
bool ChooseLanguage(int argc, char** argv) {
  SetLanguage(LanguageOfLocale(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                               std::getenv("LC_MESSAGES"), std::getenv("LANG")));
  if (const std::optional<TLanguage> remembered =
          LanguageNamed(TSettings::RememberedLanguage().toStdString()))
    SetLanguage(*remembered);
  constexpr std::string_view kOption = "--sprache";
  std::optional<std::string_view> chosen;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == kOption && i + 1 < argc) {
      chosen = argv[++i];
    } else if (argument.substr(0, kOption.size() + 1) == "--sprache=") {
      chosen = argument.substr(kOption.size() + 1);
    }
  }
  if (!chosen) return true;
  if (const std::optional<TLanguage> language = LanguageNamed(*chosen)) {
    SetLanguage(*language);
    return true;
  }
  Fail(Tr(words::kUnknownLanguage)
           .arg(QString::fromLocal8Bit(chosen->data(), static_cast<qsizetype>(chosen->size()))));
  return false;
}

// Reads a tree file for the command line; null, with the message said, where it cannot.
std::unique_ptr<TOrderedTree> ReadTree(const QString& treePath) {
  QFile file(treePath);
  if (!file.open(QIODevice::ReadOnly)) {
    Fail(Tr(words::kCannotRead).arg(Quoted(treePath), file.errorString()));
    return nullptr;
  }
  const QByteArray text = file.readAll();
  TTreeFileResult read =
      ReadTreeFile(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  if (!read.tree) {
    const QString error = QString::fromStdString(read.error);
    Fail(read.badLine > 0 ? Tr(words::kFileLine).arg(Quoted(treePath)).arg(read.badLine).arg(error)
                          : Tr(words::kFileError).arg(Quoted(treePath), error));
  }
  return std::move(read.tree);
}

// The tree of a file drawn on a picture without a window, for `write` to take it from there.
int WithPicture(const QString& treePath, int width, int height, int zoom,
                const std::function<bool(TTreePicture&, QString&)>& write) {
  const std::unique_ptr<TOrderedTree> tree = ReadTree(treePath);
  if (!tree) return 1;
  TTreePicture picture;
  // Drawn at 100 %, or at the zoom asked for, whatever the window last used.
  picture.UseDefaultOptions();
  picture.SetZoom(zoom);
  picture.resize(width, height);
  picture.ShowTree(tree->GetRoot());
  QString error;
  const bool written = write(picture, error);
  picture.Blank();  // before the tree goes
  return written ? 0 : Fail(error + QStringLiteral("."));
}

// The options the program takes, with their words in the language chosen.
struct TCommandLine {
  TCommandLine() {
    parser.setApplicationDescription(Tr(words::kAbout));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({exportOption, widthOption, heightOption, zoomOption, tactileOption,
                       paperOption, practiceOption, evaluateOption, worksheetOption, packageOption,
                       kindsOption, textsOption, masteryOption, languageOption});
    parser.addPositionalArgument(Tr(words::kValueFile), Tr(words::kArgumentFile),
                                 Tr(words::kArgumentSyntax));
  }

  QCommandLineParser parser;
  const QCommandLineOption exportOption{QStringLiteral("export"), Tr(words::kOptionExport),
                                        Tr(words::kValuePicture)};
  const QCommandLineOption widthOption{QStringLiteral("width"), Tr(words::kOptionWidth),
                                       Tr(words::kValuePixels), QString::number(kExportWidth)};
  const QCommandLineOption heightOption{QStringLiteral("height"), Tr(words::kOptionHeight),
                                        Tr(words::kValuePixels), QString::number(kExportHeight)};
  const QCommandLineOption zoomOption{QStringLiteral("zoom"), Tr(words::kOptionZoom),
                                      Tr(words::kValuePercent), QStringLiteral("100")};
  const QCommandLineOption tactileOption{QStringLiteral("tastbild"), Tr(words::kOptionTactile),
                                         Tr(words::kValueTactile)};
  const QCommandLineOption paperOption{QStringLiteral("papier"), Tr(words::kOptionPaper),
                                       Tr(words::kValuePaper), QStringLiteral("A4")};
  const QCommandLineOption practiceOption{QStringLiteral("ueben"), Tr(words::kOptionPractice)};
  const QCommandLineOption evaluateOption{QStringLiteral("auswerten"), Tr(words::kOptionEvaluate)};
  const QCommandLineOption worksheetOption{QStringLiteral("arbeitsblatt"),
                                           Tr(words::kOptionWorksheet), Tr(words::kValueSet)};
  const QCommandLineOption packageOption{QStringLiteral("lernpaket"), Tr(words::kOptionPackage),
                                         Tr(words::kValueSet)};
  const QCommandLineOption kindsOption{QStringLiteral("fragen"), Tr(words::kOptionKinds),
                                       Tr(words::kValueKinds)};
  const QCommandLineOption textsOption{QStringLiteral("texte"), Tr(words::kOptionTexts)};
  const QCommandLineOption masteryOption{QStringLiteral("bestehen"), Tr(words::kOptionMastery),
                                         Tr(words::kValueCount), QString::number(kDefaultMastery)};
  // Chosen before the parser runs, since its own words depend on it; here for --help.
  const QCommandLineOption languageOption{QStringLiteral("sprache"), Tr(words::kOptionLanguage),
                                          Tr(words::kValueLanguage)};
};

// The set --arbeitsblatt or --lernpaket names by `number`, with the kinds, keys and count that
// passes the options ask for; none, with the refusal said, where one of them is not right.
std::optional<TLearningPackage> ChosenSet(const QString& number, const TCommandLine& line) {
  const QCommandLineParser& parser = line.parser;
  const std::optional<TSetName> set = SetNameOf(number.toStdString());
  if (!set) {
    Fail(Tr(words::kBadSetNumber));
    return std::nullopt;
  }
  TLearningPackage chosen;
  chosen.number = set->number;
  chosen.choice.rule = set->rule;
  chosen.choice.keys = parser.isSet(line.textsOption) ? TKeyKind::String : TKeyKind::Integer;
  if (parser.isSet(line.kindsOption)) {
    for (const QString& id : parser.value(line.kindsOption).split(u',', Qt::SkipEmptyParts)) {
      const TQuestionKindRow* row = RowOfId(id.trimmed().toStdString());
      if (!row) {
        Fail(Tr(words::kBadKinds).arg(id.trimmed()));
        return std::nullopt;
      }
      if (std::find(chosen.choice.kinds.begin(), chosen.choice.kinds.end(), row->kind) ==
          chosen.choice.kinds.end())
        chosen.choice.kinds.push_back(row->kind);
    }
  }
  bool masteryOk = false;
  chosen.mastery = parser.value(line.masteryOption).toInt(&masteryOk);
  if (!masteryOk || chosen.mastery < 0 || chosen.mastery > kQuestionsPerSet) {
    Fail(Tr(words::kBadMastery));
    return std::nullopt;
  }
  return chosen;
}

// --arbeitsblatt: the set written as a worksheet with its solution.
int Worksheet(const TCommandLine& line, const QStringList& files) {
  const std::optional<TLearningPackage> set =
      ChosenSet(line.parser.value(line.worksheetOption), line);
  if (!set) return 1;
  if (files.size() != 1) return Fail(Tr(words::kWorksheetNeedsFile));
  QString error;
  if (!WriteWorksheet(files.constFirst(), TPracticeSet(set->number, set->choice), error))
    return Fail(error);
  return 0;
}

// --lernpaket: the set as a learning package for a school's learning platform.
int LearningPackage(const TCommandLine& line, const QStringList& files) {
  const std::optional<TLearningPackage> package =
      ChosenSet(line.parser.value(line.packageOption), line);
  if (!package) return 1;
  if (files.size() != 1) return Fail(Tr(words::kPackageNeedsFile));
  QString error;
  if (!WriteLearningPackage(files.constFirst(), *package, error)) return Fail(error);
  return 0;
}

// Whether the arguments ask only for the help or the version: then no window system is asked
// for at all, and nothing of Qt's own about a display comes before what is printed. Qt's own
// options are for the application that takes them out, so with one of them it is asked.
bool OnlyPrints(int argc, char** argv) {
  bool prints = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (IsQtOption(argument)) return false;
    for (const char* option : {"-h", "-?", "--help", "-v", "--version"}) {
      if (argument == option) prints = true;
    }
  }
  return prints;
}

void NameTheProgram() {
  // Where the settings of the picture are kept, and what --version says.
  QCoreApplication::setOrganizationName(QStringLiteral("baumdemo"));
  QCoreApplication::setApplicationName(QStringLiteral("baumdemo"));
  QCoreApplication::setApplicationVersion(QStringLiteral(BAUMDEMO_VERSION));
}

}  // namespace

int main(int argc, char** argv) {
  if (!ChooseLanguage(argc, argv)) return 1;
  // The help names the program by its name, not by the path it was started from.
  static char name[] = "baumdemo";
  if (argc > 0) argv[0] = name;
  if (OnlyPrints(argc, argv)) {
    const QCoreApplication application(argc, argv);
    NameTheProgram();
    TCommandLine line;
    line.parser.process(application);  // prints, and ends the program
    return 0;
  }
  if (WithoutWindow(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  NameTheProgram();
  // The task bar finds the menu entry, and with it the name and icon, by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral(BAUMDEMO_APP_ID));

  // Qt's own options (-style, -reverse, …) have been taken out of the arguments already.
  TCommandLine line;
  QCommandLineParser& parser = line.parser;
  parser.process(application);
  QStringList files = parser.positionalArguments();
  if (parser.isSet(line.evaluateOption)) return Evaluate(files);
  if (parser.isSet(line.worksheetOption)) return Worksheet(line, files);
  if (parser.isSet(line.packageOption)) return LearningPackage(line, files);
  // --ueben takes the name of a set after it, where one is given: its number, and the delete
  // rule after it where that is not the predecessor's ("4711N").
  std::optional<TSetName> practice;
  if (parser.isSet(line.practiceOption)) {
    practice = TSetName{};
    if (!files.isEmpty() && !files.constFirst().isEmpty() && files.constFirst().front().isDigit()) {
      practice = SetNameOf(files.takeFirst().toStdString());
      if (!practice) return Fail(Tr(words::kBadSetNumber));
    }
  }
  if (files.size() > 1) parser.showHelp(2);

  if (parser.isSet(line.exportOption)) {
    bool widthOk = false;
    bool heightOk = false;
    const int width = parser.value(line.widthOption).toInt(&widthOk);
    const int height = parser.value(line.heightOption).toInt(&heightOk);
    if (files.isEmpty()) return Fail(Tr(words::kExportNeedsFile));
    if (!widthOk || !heightOk || width < 1 || height < 1 || width > 20000 || height > 20000) {
      return Fail(Tr(words::kBadSize));
    }
    bool zoomOk = false;
    const int zoom = parser.value(line.zoomOption).toInt(&zoomOk);
    if (!zoomOk || zoom != zoom::Clamped(zoom)) {
      return Fail(Tr(words::kBadZoom));
    }
    return WithPicture(
        files.constFirst(), width, height, zoom,
        [path = parser.value(line.exportOption)](TTreePicture& picture, QString& error) {
          return ExportPicture(picture, path, error);
        });
  }
  if (parser.isSet(line.tactileOption)) {
    if (files.isEmpty()) return Fail(Tr(words::kTactileNeedsFile));
    TPaperSize paper;
    if (!TactilePaperNamed(parser.value(line.paperOption), paper))
      return Fail(Tr(words::kBadPaper));
    return WithPicture(
        files.constFirst(), kExportWidth, kExportHeight, 100,
        [path = parser.value(line.tactileOption), paper](TTreePicture& picture, QString& error) {
          TBraille braille;
          return ExportTactile(picture.Drawn(), path, paper, braille, error);
        });
  }

  QIcon icon;
  for (QDirIterator size(QStringLiteral(":/icons")); size.hasNext();)
    icon.addFile(size.next() + QStringLiteral("/" BAUMDEMO_APP_ID ".png"));
  QApplication::setWindowIcon(icon);

  TF_Baum F_Baum;
  if (!files.isEmpty()) F_Baum.OpenAtStart(files.constFirst());
  if (practice) F_Baum.PracticeAtStart(*practice);
  F_Baum.showMaximized();
  return application.exec();
}
