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

class TPracticeRun;

// A package's set in a learning platform: what the platform holds of it when the page starts,
// and what the page gives it after each answer and when it is left. The page reads the elements
// Reads() names, in that order, and hands their values over; it sets what Due() and Leaving()
// give and commits them.
class TPlatformRecord {
 public:
  static const std::vector<std::string>& Reads();
  // `read`: the values of Reads(), in order (a missing one as empty).
  TPlatformRecord(const std::vector<std::string>& read, int packageMastery);

  const std::string& Student() const { return FStudent; }
  // The answers to give again: a suspended attempt's, or a finished one's to show its result.
  const std::string& ResumeLog() const { return FResumeLog; }
  int Mastery() const { return FMastery; }
  // The platform has the set's score (from this page, or from before: then nothing more is
  // given, as in a review).
  bool Scored() const { return FScored; }

  // The run just begun (its answers given again): the questions done in it are the platform's.
  void Begin(const TPracticeRun& run);
  // After an answer: each question done since, a step an interaction; then where the set stands,
  // or once every question is done, the score. Empty where nothing is new.
  TPlatformValues Due(const TPracticeRun& run);
  // The page is left (the set on or ended) after `seconds` open: where the set stands, unless it
  // is scored, and the time, unless the attempt is only looked at.
  TPlatformValues Leaving(const TPracticeRun* run, double seconds) const;

 private:
  std::string FStudent;
  std::string FResumeLog;
  int FMastery = kDefaultMastery;
  bool FScored = false;
  bool FReview = false;  // scored before, or in review: the platform records nothing
  bool FStarted = false;
  int FInteractions = 0;  // held by the platform
  int FQuestionsGiven = 0;
};
// Question `index` (from 0) of `set`, once done: an interaction a step, numbered from `first`.
TPlatformValues InteractionValues(const TPracticeSet& set, int index, int first);
// The set done: the score (the count right, of 0 to 10) and passed or failed, with its answers
// kept to show the result again.
TPlatformValues ScoreValues(const TPracticeSet& set, int mastery, const std::string& answerLog);
// The set left before its end: where it stands, to be taken up again from `answerLog`.
TPlatformValues SuspendValues(int index, const std::string& answerLog);
// "0000:12:05.50": a time span as the data model writes it (CMITimespan).
std::string PlatformTimespan(double seconds);
