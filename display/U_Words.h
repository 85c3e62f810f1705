#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "U_CodePage.h"

// The German sentences of the picture, the course and the tree file, whole, with numbered
// places (%1 to %9) for what changes, so that a sentence's word order lives in its text and
// not in code. Written in UTF-8 in the source; the course and the drawn tree speak in
// Windows-1252, as keys are, and the tree file in UTF-8.
namespace words {

// A command's outcome.
inline constexpr std::string_view kInsertedAsRoot = "%1 eingefügt als Wurzel.";
inline constexpr std::string_view kInsertedLeft = "%1 eingefügt: Ebene %2, linkes Kind von %3. %4.";
inline constexpr std::string_view kInsertedRight =
    "%1 eingefügt: Ebene %2, rechtes Kind von %3. %4.";
inline constexpr std::string_view kAlreadyThere = "%1 ist schon im Baum: nichts eingefügt. %2.";
inline constexpr std::string_view kFound = "%1 gefunden: Ebene %2. %3.";
inline constexpr std::string_view kNotFound = "%1 nicht gefunden. %2.";
inline constexpr std::string_view kDeleted = "%1 gelöscht. %2.";
inline constexpr std::string_view kDeletedMovedUp = "%1 gelöscht; %2 rückt an seine Stelle. %3.";
inline constexpr std::string_view kNotDeleted = "%1 nicht im Baum: nichts gelöscht. %2.";
inline constexpr std::string_view kOneComparison = "1 Vergleich";
inline constexpr std::string_view kComparisons = "%1 Vergleiche";

// One step of a course, and of a traversal.
inline constexpr std::string_view kStepEqual = "Schritt %1 von %2: %3 ist gleich %4, gefunden";
inline constexpr std::string_view kStepLess =
    "Schritt %1 von %2: %3 ist kleiner als %4, weiter links";
inline constexpr std::string_view kStepGreater =
    "Schritt %1 von %2: %3 ist größer als %4, weiter rechts";
inline constexpr std::string_view kTraversalStep = "Schritt %1 von %2: %3";
inline constexpr std::string_view kNoStepShown = "Noch kein Schritt gezeigt.";

// The drawn tree.
inline constexpr std::string_view kLevelOf = "Ebene %1 von %2";
inline constexpr std::string_view kRoot = "Wurzel";
inline constexpr std::string_view kLeftChildOf = "linkes Kind von %1";
inline constexpr std::string_view kRightChildOf = "rechtes Kind von %1";
inline constexpr std::string_view kNoChildren = "keine Kinder";
inline constexpr std::string_view kTwoChildren = "Kinder: %1 und %2";
inline constexpr std::string_view kOnlyLeftChild = "linkes Kind: %1";
inline constexpr std::string_view kOnlyRightChild = "rechtes Kind: %1";
inline constexpr std::string_view kFreePlaceLeft = "freier Platz links von %1";
inline constexpr std::string_view kFreePlaceRight = "freier Platz rechts von %1";
inline constexpr std::string_view kOutlineLevel = "(Ebene %1) ";
inline constexpr std::string_view kNoParent = "Wurzel: kein Elternknoten";
inline constexpr std::string_view kNoLeftChild = "kein linkes Kind";
inline constexpr std::string_view kNoRightChild = "kein rechtes Kind";
inline constexpr std::string_view kBelowFreePlace = "freier Platz: darunter ist nichts";
inline constexpr std::string_view kNoTreeDrawn = "kein Baum gezeichnet";

// The tree file and the list of many keys.
inline constexpr std::string_view kNoKind = "%1 ist keine Art: erlaubt sind „#Zahlen“ und „#Texte“";
inline constexpr std::string_view kNotInWindows1252 = "%1 gibt es in Windows-1252 nicht";
inline constexpr std::string_view kOutOfRange =
    "%1 liegt nicht zwischen -2147483648 und 2147483647";
inline constexpr std::string_view kNoInteger = "%1 ist keine ganze Zahl";
inline constexpr std::string_view kNoUtf8 = "kein UTF-8-Text";
inline constexpr std::string_view kNthKey = "der %1. Schlüssel: %2";
inline constexpr std::string_view kNotALine = "%1 lässt sich nicht als Zeile schreiben";
inline constexpr std::string_view kTooDeep =
    "der Baum hätte %1 Ebenen; gezeichnet werden höchstens %2";

// The tactile picture: its title in Braille and print, and its pages.
inline constexpr std::string_view kTactileTitle = "Binärbaum, %1 Schlüssel, %2";
inline constexpr std::string_view kTactileEmpty = "Binärbaum, leer";
inline constexpr std::string_view kTactilePageTitle = "%1, Seite %2";
inline constexpr std::string_view kTactileFooterPage = "%1 – Seite %2 von %3";
inline constexpr std::string_view kTactileFooterArriving = ", weiter von %1";

// The tree's measures.
inline constexpr std::string_view kMeasures =
    "%1 Schlüssel, %2 (mindestens %3), %4; Suche im Mittel %5 Vergleiche, erfolglos %6 "
    "(ausgewogen: %7 und %8).";
inline constexpr std::string_view kMeasuresEmpty = "Der Baum ist leer: keine Schlüssel.";

// Practice: the questions, the reasons, the mistakes and the result.
inline constexpr std::string_view kAskInsert = "Wo wird %1 eingefügt?";
inline constexpr std::string_view kAskSearch = "Welchen Weg nimmt die Suche nach %1?";
inline constexpr std::string_view kAskDelete =
    "%1 wird gelöscht: welcher Schlüssel rückt an seine Stelle?";
inline constexpr std::string_view kAskTraversal = "%1: welcher Schlüssel kommt als Nächstes?";
inline constexpr std::string_view kRight = "Richtig: %1.";
inline constexpr std::string_view kWrong = "Falsch: %1.";
inline constexpr std::string_view kMistakeSaid = " Fehler: %1.";
inline constexpr std::string_view kGoLeft = "%1 ist kleiner als %2, also links";
inline constexpr std::string_view kGoRight = "%1 ist größer als %2, also rechts";
inline constexpr std::string_view kStopFound = "%1 ist gleich %2: gefunden";
inline constexpr std::string_view kInsertHere = "%1 wird hier eingefügt, als %2";
inline constexpr std::string_view kMissingHere = "%1 ist nicht im Baum: hier wäre sein Platz, %2";
inline constexpr std::string_view kLeftPlaceOf = "linkes Kind von %1";
inline constexpr std::string_view kRightPlaceOf = "rechtes Kind von %1";
inline constexpr std::string_view kMovesUpGreatest =
    "%1 hat zwei Kinder: der größte Schlüssel links, %2, rückt an seine Stelle";
inline constexpr std::string_view kMovesUpSmallest =
    "%1 hat zwei Kinder: der kleinste Schlüssel rechts, %2, rückt an seine Stelle";
inline constexpr std::string_view kMovesUpChild = "%1 hat ein Kind: %2 rückt an seine Stelle";
inline constexpr std::string_view kMovesUpNone = "%1 ist ein Blatt: kein Schlüssel rückt nach";
inline constexpr std::string_view kNthInOrder = "%1 ist der %2. Schlüssel in %3";
inline constexpr std::string_view kLastInOrder = "%1 ist der %2. und letzte Schlüssel in %3";
inline constexpr std::string_view kSaidRightAtGreater = "rechts abgebogen, obwohl %1 größer ist";
inline constexpr std::string_view kSaidLeftAtSmaller = "links abgebogen, obwohl %1 kleiner ist";
inline constexpr std::string_view kSaidStoppedEarly = "stehen geblieben, obwohl der Weg weitergeht";
inline constexpr std::string_view kSaidWentPastFound =
    "weitergegangen, obwohl %1 schon gefunden ist";
inline constexpr std::string_view kSaidOtherRuleSmallest =
    "%1 ist der kleinste Schlüssel rechts, das wäre die andere Löschregel";
inline constexpr std::string_view kSaidOtherRuleGreatest =
    "%1 ist der größte Schlüssel links, das wäre die andere Löschregel";
inline constexpr std::string_view kSaidChild = "%1 ist ein Kind von %2, rückt aber nicht nach";
inline constexpr std::string_view kSaidOtherTraversal = "%1 käme hier in %2";
inline constexpr std::string_view kSaidAlreadyGiven = "%1 ist schon genannt";
inline constexpr std::string_view kNone = "keiner";
inline constexpr std::string_view kHere = "hier";
inline constexpr std::string_view kLeft = "links";
inline constexpr std::string_view kRightSide = "rechts";
inline constexpr std::string_view kResult = "Aufgabe %1: %2 von %3 richtig";
inline constexpr std::string_view kResultMistakes = "Fehler: %1";
inline constexpr std::string_view kResultNoMistakes = "Keine Fehler.";
inline constexpr std::string_view kResultTimes = "%1 × %2";
inline constexpr std::string_view kResultChoice = "Fragen: %1; %2";
inline constexpr std::string_view kResultDate = "Datum: %1";
inline constexpr std::string_view kResultQuestion = "%1. %2 – %3";
inline constexpr std::string_view kResultAnswers = "   Antworten: %1";
inline constexpr std::string_view kResultRight = "richtig";
inline constexpr std::string_view kResultWrong = "falsch";
inline constexpr std::string_view kResultUnanswered = "nicht beantwortet";
inline constexpr std::string_view kPredecessorRule = "Löschen mit Vorgänger";
inline constexpr std::string_view kSuccessorRule = "Löschen mit Nachfolger";

}  // namespace words

// The program's German words, written in UTF-8 in the source, as the Windows-1252 bytes that
// keys and texts are made of. They use only characters that Windows-1252 holds.
inline std::string Win1252(std::string_view utf8) {
  return Win1252FromUtf8(utf8).bytes;
}

// The sentence with %1 … %9 replaced by the texts given, in the order the numbers name them; a
// number without a text, and any other %, stays as it is. The pattern's bytes and the texts'
// are put together as they are.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> texts);

// The same, with a UTF-8 pattern turned into Windows-1252 first.
inline std::string Fill1252(std::string_view utf8Pattern,
                            std::initializer_list<std::string_view> texts) {
  return Fill(Win1252(utf8Pattern), texts);
}

// "1 Ebene", "3 Ebenen": the number with the word for one or for more (Windows-1252 words).
std::string Counted(std::int64_t number, std::string_view one, std::string_view many);

// A text in German quotation marks, „so“ (UTF-8).
std::string Quoted(std::string_view text);
