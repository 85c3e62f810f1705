// The tree file: what it writes, what it reads back, and the files it refuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "U_Baumausgabe.h"
#include "U_TreeFile.h"
#include "core/TreeTestSupport.h"

namespace {

using test_support::PrintTo;

// The shape with each key's kind: texts in quotes.
std::string KindedShape(const TBinTree* node) {
  // A missing child shows as "-" only beside one that exists; a leaf has no brackets. So 50 with
  // just a left child 30 gives "50(30,-)", and left and right cannot be confused. It recurses once
  // a level, too deep for the long chains below.
  if (!node) return "-";
  const TObject* item = TBinTree::GetItem(node);
  // The quotes keep the text 5 apart from the number 5, which would otherwise look the same in the
  // shape.
  std::string text = IsTextKey(item) ? "'" + KeyText(item) + "'" : KeyText(item);
  const TBinTree* left = TBinTree::GetLeft(node);
  const TBinTree* right = TBinTree::GetRight(node);
  if (left || right) text += "(" + KindedShape(left) + "," + KindedShape(right) + ")";
  return text;
}

struct RoundTrip {
  const char* name;
  std::vector<std::string> keys;  // "'" before a text, as in the other tables
  // The kind of the last key in the file, not of the last insert. In BothKindsMixed 70 goes in
  // last, but numbers come before texts in the tree, so the file runs 50, 30, m, a, 70, z and ends
  // with a text.
  TKeyKind lastKind;
};

// The texts are chosen to collide with the format: some begin with # like a kind line or a
// comment, some read as numbers, and others are empty or have spaces at the ends, which a number's
// line would lose.
const RoundTrip kRoundTrips[] = {
    {"EmptyTree", {}, TKeyKind::Integer},
    {"OneKey", {"7"}, TKeyKind::Integer},
    {"WorkedExample", {"50", "30", "70", "20", "40"}, TKeyKind::Integer},
    {"NegativeAndExtremes", {"0", "-2147483648", "2147483647", "-1"}, TKeyKind::Integer},
    {"BothKindsMixed", {"50", "'m", "30", "'a", "'z", "70"}, TKeyKind::String},
    {"TextsOfEveryShape",
     {"'Gr\xFC\xDF\x65 aus K\xF6ln", "'", "' f\xFChrende und folgende Leerzeichen ", "'#Raute",
      "'##", "'5", "'-0", "'$1F", "'\x80 und \x9F", "'#Zahlen", "'\t"},
     TKeyKind::String},
};

class TreeFileRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(TreeFileRoundTrip, BuildsTheSameShapeKeyForKey) {
  TOrderedTree tree;
  for (const std::string& key : GetParam().keys)
    tree.Insert(KeyFrom(key));
  const std::optional<std::string> text = WriteTreeFile(tree.GetRoot());
  ASSERT_TRUE(text.has_value());
  const TTreeFileResult read = ReadTreeFile(*text);
  ASSERT_NE(read.tree, nullptr) << read.error;
  EXPECT_EQ(KindedShape(read.tree->GetRoot()), KindedShape(tree.GetRoot()));
  EXPECT_EQ(read.keys, GetParam().keys.size());
  // An empty tree has no last key, so its kind is left unchecked.
  if (!GetParam().keys.empty()) {
    EXPECT_EQ(read.lastKind, GetParam().lastKind);
  }
}

INSTANTIATE_TEST_SUITE_P(TreeFile, TreeFileRoundTrip, testing::ValuesIn(kRoundTrips),
                         test_support::CaseName());

TEST(TreeFile, WritesRootFirstWithKindLinesWhereNeeded) {
  TOrderedTree tree;
  for (const char* key : {"50", "30", "70"})
    tree.Insert(KeyFrom(key));
  tree.Insert(Str("#a"));
  tree.Insert(Int(20));
  // Written in pre-order, so a parent always comes before its children and inserting line by line
  // rebuilds the same shape: 20 went in last but stands under 30. Numbers need no kind line at the
  // start, and the text #a gets a second # so that it is not read as one.
  EXPECT_EQ(WriteTreeFile(tree.GetRoot()),
            "# baumdemo: ein Schlüssel je Zeile, in der Reihenfolge des Einfügens\n"
            "50\n30\n20\n70\n#Texte\n##a\n");
}

TEST(TreeFile, ReadsAHandWrittenFile) {
  const TTreeFileResult read =
      ReadTreeFile("\xEF\xBB\xBF# Stunde 3\r\n50\r\n  30\r\n\r\n70 \r\n$14\r\n#Texte\r\nGrüße\r\n");
  ASSERT_NE(read.tree, nullptr) << read.error;
  // The byte order mark, Windows line ends, blank lines and spaces around numbers all vanish, and
  // $14 is hexadecimal for 20. The text arrives as UTF-8 and is held as Windows-1252; its e is
  // written \x65 because a plain e would be taken as part of the hex escape before it.
  EXPECT_EQ(KindedShape(read.tree->GetRoot()), "50(30(20,-),70(-,'Gr\xFC\xDF\x65'))");
  EXPECT_EQ(read.keys, 5u);
  EXPECT_EQ(read.lastKind, TKeyKind::String);

  const TTreeFileResult empty = ReadTreeFile("# nichts\n\n");
  // A file without keys is still a good file: it gives a tree with no root, whereas a null tree
  // means that the file was refused.
  ASSERT_NE(empty.tree, nullptr);
  EXPECT_EQ(empty.tree->GetRoot(), nullptr);
  EXPECT_EQ(empty.keys, 0u);
}

// 10,000 ascending keys make a chain as deep as a file may build; it comes back key for key.
// (The pre-order of a search tree fixes its shape, so equal files mean equal trees; comparing
// them keeps the test itself free of recursion.)
TEST(TreeFile, ChainOfTenThousandKeys) {
  const std::unique_ptr<TBinTree> chain = Chain(10000);
  const std::optional<std::string> text = WriteTreeFile(chain.get());
  ASSERT_TRUE(text.has_value());
  const TTreeFileResult read = ReadTreeFile(*text);
  ASSERT_NE(read.tree, nullptr) << read.error;
  EXPECT_EQ(WriteTreeFile(read.tree->GetRoot()), text);
  const TBinTree* tip = read.tree->GetRoot();
  int levels = 0;
  // With no left child anywhere, walking right visits every node, so the count is both the number
  // of keys and the depth.
  for (; tip; tip = TBinTree::GetRight(tip)) {
    EXPECT_EQ(TBinTree::GetLeft(tip), nullptr);
    ++levels;
  }
  EXPECT_EQ(levels, 10000);
}

struct BadFile {
  const char* name;
  std::string text;
  // Counted from 1, with kind lines included; 0 means that the fault lies in the file as a whole
  // and not in one line.
  std::size_t badLine;
  std::string error;
};

// The keys 1 to count, one a line. Read in this order they form a chain to the right with one
// level for each key.
std::string Ascending(int count) {
  std::string text;
  for (int key = 1; key <= count; ++key)
    text += std::to_string(key) + "\n";
  return text;
}

// Texts holding a zero byte are given with their length, as a plain literal would end at that
// byte. Some literals are split after \0 so that a following digit is not read as part of the
// escape. In TooDeep the extra 0 hangs left of 1 and adds no level, so 10001 comes from the chain
// alone.
const BadFile kBadFiles[] = {
    {"NotText", std::string("1\n\0\n", 4), 0, "keine Textdatei"},
    {"NotUtf8", "#Texte\nGr\xFC\xDF\x65\n", 2, "kein UTF-8-Text"},
    {"Latin1Number", "1\n\xB2\n", 2, "kein UTF-8-Text"},
    {"Utf16LittleEndian",
     std::string("\xFF\xFE"
                 "1\0\n\0"
                 "2\0\n\0",
                 10),
     0, "kein UTF-8-Text"},
    {"Utf16BigEndian",
     std::string("\xFE\xFF\0"
                 "1\0\n",
                 6),
     0, "kein UTF-8-Text"},
    {"OutsideWindows1252", "#Texte\nab\nα\n", 3, "„α“ gibt es in Windows-1252 nicht"},
    {"NumberOutOfRange", "1\n2147483648\n", 2,
     "„2147483648“ liegt nicht zwischen -2147483648 und 2147483647"},
    {"NotANumber", "1\n12a\n", 2, "„12a“ ist keine ganze Zahl"},
    {"TextAmongNumbers", "Grüße\n", 1, "„Grüße“ ist keine ganze Zahl"},
    {"NoKindLine", "1\n#Wörter\n", 2,
     "„#Wörter“ ist keine Art: erlaubt sind „#Zahlen“ und „#Texte“"},
    {"TextLongerThanTheInputLine", "#Texte\nab\n" + std::string(256, 'x') + "\n", 3,
     "länger als 255 Zeichen"},
    {"TooDeep", Ascending(10001) + "0\n", 0,
     "der Baum hätte 10001 Ebenen; gezeichnet werden höchstens 10000"},
};

class TreeFileRefuses : public testing::TestWithParam<BadFile> {};

TEST_P(TreeFileRefuses, NamesTheFirstBadLineAndBuildsNothing) {
  const TTreeFileResult read = ReadTreeFile(GetParam().text);
  EXPECT_EQ(read.tree, nullptr);
  EXPECT_EQ(read.badLine, GetParam().badLine);
  EXPECT_EQ(read.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(TreeFile, TreeFileRefuses, testing::ValuesIn(kBadFiles),
                         test_support::CaseName());

// More keys than levels a file may have, exactly as deep as it may be: the depth is what counts.
TEST(TreeFile, MoreThanTenThousandKeysAtExactlyTenThousandLevelsAreRead) {
  // 0 goes left of the root 1 and -1 left of 0, reaching level 3. That makes 10,002 keys but
  // leaves the depth at the permitted 10,000.
  const TTreeFileResult read = ReadTreeFile(Ascending(10000) + "0\n-1\n");
  ASSERT_NE(read.tree, nullptr) << read.error;
  EXPECT_EQ(read.keys, 10002u);
  EXPECT_EQ(TreeHeight(read.tree->GetRoot()), 10000);
}

// A key that comes twice is in the tree once, and what opening says counts the keys the tree
// holds; a text as long as the input line takes is a key like any other.
TEST(TreeFile, SaysHowManyKeysItLoadedAndWhetherALineRepeatedOne) {
  struct Case {
    std::string text;
    std::size_t keys;
    std::string said;
  };
  // $5 is the number 5 again, so four lines give one key and three repeats. The rows also cover
  // the wording for one and for several repeated lines.
  const Case cases[] = {
      {"1\n2\n3\n", 3, "3 Schlüssel aus „baum.txt“ geladen."},
      {"1\n2\n1\n", 2, "2 Schlüssel aus „baum.txt“ geladen; 1 Zeile wiederholte einen Schlüssel."},
      {"5\n5\n5\n$5\n", 1,
       "1 Schlüssel aus „baum.txt“ geladen; 3 Zeilen wiederholten einen Schlüssel."},
      {"#Texte\n" + std::string(255, 'x') + "\n", 1, "1 Schlüssel aus „baum.txt“ geladen."},
      {"# nichts\n", 0, "Die Datei „baum.txt“ enthält keinen Schlüssel: der Baum ist jetzt leer."},
  };
  for (const Case& c : cases) {
    const TTreeFileResult read = ReadTreeFile(c.text);
    ASSERT_NE(read.tree, nullptr) << c.text;
    EXPECT_EQ(read.keys, c.keys) << c.text;
    EXPECT_EQ(OpenedOutcome(read, "baum.txt"), c.said) << c.text;
  }
}

TEST(TreeFile, ReadingCanBeCancelled) {
  std::size_t asked = 0;
  const TTreeFileResult read =
      ReadTreeFile(Ascending(9000), [&asked](std::size_t done, std::size_t total) {
        EXPECT_LE(done, total);
        // Goes on at the first call and cancels at the second. The count of 2 at the end shows
        // that reading stops at once and does not ask again.
        return ++asked < 2;
      });
  EXPECT_TRUE(read.cancelled);
  EXPECT_EQ(read.tree, nullptr);
  EXPECT_EQ(asked, 2u);
}

TEST(TreeFile, RefusesToWriteWhatALineCannotHold) {
  TOrderedTree tree;
  // Written as it is, this key would come back as two keys, so writing has to fail instead of
  // producing a file with another tree.
  tree.Insert(Str("zwei\nZeilen"));
  std::string error;
  EXPECT_FALSE(WriteTreeFile(tree.GetRoot(), &error).has_value());
  EXPECT_EQ(error, "„zwei\nZeilen“ lässt sich nicht als Zeile schreiben");
}

TEST(KeyList, NumbersSplitAnyWayTextsOneALine) {
  // Commas, semicolons, spaces, tabs and line ends all part numbers, in any mixture, and $1F is
  // read as 31.
  const TKeyList numbers = ParseKeyList("12, 5;7\n  3\t-4 $1F", TKeyKind::Integer);
  std::vector<std::string> read;
  for (const auto& key : numbers.keys)
    read.push_back(KeyText(key.get()));
  EXPECT_EQ(read, (std::vector<std::string>{"12", "5", "7", "3", "-4", "31"}));
  EXPECT_EQ(numbers.error, "");

  const TKeyList bad = ParseKeyList("1 x 3", TKeyKind::Integer);
  EXPECT_TRUE(bad.keys.empty());  // nothing when one is bad
  // The position counts keys, not lines or characters: x is the second of the three.
  EXPECT_EQ(bad.error, "der 2. Schlüssel: „x“ ist keine ganze Zahl");

  // Texts are parted by line ends alone, so "b c" stays one key. Blank lines are skipped, and #d
  // needs no doubled #, since this list knows no kind lines.
  const TKeyList texts = ParseKeyList("a\n\nb c\r\n  \t\n#d\nGrüße", TKeyKind::String);
  read.clear();
  for (const auto& key : texts.keys)
    read.push_back(KeyText(key.get()));
  EXPECT_EQ(read, (std::vector<std::string>{"a", "b c", "#d", "Gr\xFC\xDF\x65"}));
  EXPECT_EQ(ParseKeyList("a\nα", TKeyKind::String).error,
            "der 2. Schlüssel: „α“ gibt es in Windows-1252 nicht");
  // No key longer than the input line takes, so that every key can be typed again.
  EXPECT_EQ(ParseKeyList("a\n" + std::string(256, 'x'), TKeyKind::String).error,
            "der 2. Schlüssel: länger als 255 Zeichen");
  EXPECT_EQ(ParseKeyList(std::string(255, 'x'), TKeyKind::String).keys.size(), 1u);
}

TEST(KeyList, LevelsAfterInsertingWithoutBuilding) {
  TOrderedTree tree;
  InsertAll(tree, {50, 30, 70});
  // Items on the stack, passed by address: they are only compared, and the call must not take them
  // over as an insert would.
  const TIntegerObjekt a(40), b(45), c(30);
  EXPECT_EQ(LevelsAfterInserting(tree.GetRoot(), {}), 2);
  // 40 goes under 30 to level 3 and 45 under 40 to level 4, so each new key must count for those
  // after it. 30 is already there and adds nothing.
  EXPECT_EQ(LevelsAfterInserting(tree.GetRoot(), {&a, &b, &c}), 4);
  EXPECT_EQ(LevelsAfterInserting(nullptr, {&b, &a}), 2);
}

}  // namespace
