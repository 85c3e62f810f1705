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
inline constexpr std::string_view kOutlineLevel = "(Ebene %1) ";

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
