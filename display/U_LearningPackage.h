#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "U_PracticeSet.h"

// A numbered set as a learning package for a school's learning platform (SCORM 1.2): the files
// the package holds, and what the page hands the platform as a student answers. Both faces make
// packages; the page alone talks to a platform.
//
// The package holds the page, with the set written into it (a meta element's content, the
// package's line), and the manifest that names the page as the one thing a student runs.

inline constexpr std::string_view kPackagePage = "baumdemo.html";
inline constexpr std::string_view kPackageManifest = "imsmanifest.xml";
// A set is passed with this many right answers of ten, unless the teacher says otherwise.
inline constexpr int kDefaultMastery = 6;

struct TLearningPackage {
  std::uint32_t number = 0;  // 1 to kMaxSetNumber
  TPracticeChoice choice;
  int mastery = kDefaultMastery;  // 0 to kQuestionsPerSet
};

// "4711.V.Z.1234567 6": the set's code without its round, and the mastery score.
std::string PackageLine(const TLearningPackage& package);
// None for a line that is not one.
std::optional<TLearningPackage> PackageOfLine(std::string_view line);
// The page's file with the package's line in it (where a package's page had another, in place
// of it); none for a file that is no page of this program.
std::optional<std::string> PageOfPackage(std::string_view page, const TLearningPackage& package);
// The manifest: one organization with one item, the page as its SCO, titled with the set's name.
std::string PackageManifest(const TLearningPackage& package);
// "Aufgabe 4711 (Vorgänger), gemischt, Zahlen": the package's title.
std::string PackageTitle(const TLearningPackage& package);

// What the page sets in the platform's data model, element by element, in this order.
using TPlatformValues = std::vector<std::pair<std::string, std::string>>;
// Question `index` (from 0) of `set`, once done: an interaction a step, numbered from `first`.
TPlatformValues InteractionValues(const TPracticeSet& set, int index, int first);
// The set done: the score (the count right, of 0 to 10) and passed or failed.
TPlatformValues ScoreValues(const TPracticeSet& set, int mastery);
// The set left before its end: where it stands, to be taken up again from `answerLog`.
TPlatformValues SuspendValues(int index, const std::string& answerLog);
