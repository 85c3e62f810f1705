/*
 * Checks the text helpers around the Qt interface: conversion between Windows-1252 bytes and
 * QString, the choice of menu access keys, the application title and the closing period of error
 * messages. Each test compares results for fixed inputs, and none needs a window.
 */
#include <gtest/gtest.h>

#include <string>

#include "U_Dialogs.h"
#include "U_Menus.h"
#include "U_SysUtils.h"
#include "U_Win1252.h"

namespace {

TEST(Win1252, EveryByteMakesTheRoundTrip) {
  std::string all;
  for (int code = 0; code < 256; ++code)
    all.push_back(static_cast<char>(code));
  const QString characters = FromWin1252(all);
  // One UTF-16 unit for each byte, including bytes such as 0x81 that have no printable character.
  ASSERT_EQ(characters.size(), 256);
  EXPECT_EQ(ToWin1252(characters), all);
  for (QChar character : characters)
    EXPECT_TRUE(IsWin1252(character));
}

TEST(Win1252, MapsTheCharactersOfTheCodePage) {
  EXPECT_EQ(FromWin1252("\x80\xE4\xDF\x9F\x81"), QString::fromUtf8("€äßŸ\u0081"));
  EXPECT_EQ(ToWin1252(QString::fromUtf8("Grüße €")), std::string("Gr\xFC\xDF\x65 \x80"));
  EXPECT_EQ(ToWin1252(QString::fromUtf8("Ω")), std::nullopt);
  // The low byte of U+0100 is 0, so a conversion that merely cut the code down to a byte would
  // wrongly succeed.
  EXPECT_EQ(ToWin1252(QString::fromUtf8("a\u0100")), std::nullopt);
  // The character right after the euro sign, U+20AC, which is in the code page.
  EXPECT_FALSE(IsWin1252(QChar(0x20AD)));
  // Empty text converts to an empty string; nullopt is kept for characters that cannot be
  // converted.
  EXPECT_EQ(ToWin1252(QString()), std::string());
}

TEST(AccessKeys, FollowTheMenuRule) {
  auto keys = [](const QStringList& captions) { return WithAccessKeys(captions).join(u'|'); };
  EXPECT_EQ(keys({"&Datei", "&Element", "Ausgabe"}), "&Datei|&Element|&Ausgabe");
  EXPECT_EQ(keys({"Integer", "String"}), "&Integer|&String");
  EXPECT_EQ(keys({"&Einfügen", "&Löschen", "Suchen"}), "&Einfügen|&Löschen|&Suchen");
  EXPECT_EQ(keys({"&Neu", "-", "&Beenden"}), "&Neu|-|&Beenden");
  // Taken keys are skipped, marked ones count wherever they stand, case does not matter.
  EXPECT_EQ(keys({"Sa", "Sb", "sc"}), "&Sa|S&b|s&c");
  EXPECT_EQ(keys({"Suchen", "&Sortiert"}), "S&uchen|&Sortiert");
  // Only A to Z and digits qualify; "&&" is a plain ampersand.
  EXPECT_EQ(keys({"ü-1", "&&x"}), "ü-&1|&&&x");
  // With no letter or digit to mark, the caption comes back unchanged.
  EXPECT_EQ(keys({"..."}), "...");
}

TEST(ApplicationTitle, IsTheCapitalisedFileNameUpToItsFirstDot) {
  EXPECT_EQ(ApplicationTitleFor("/usr/local/bin/baumdemo"), "Baumdemo");
  // The letters after the first are put in lower case, so the spelling of the file name does not
  // matter.
  EXPECT_EQ(ApplicationTitleFor("/x/BAUMDEMO.EXE"), "Baumdemo");
  EXPECT_EQ(ApplicationTitleFor("/x/my.prog.v2"), "My");
  EXPECT_EQ(ApplicationTitleFor("test_ui"), "Test_ui");
}

TEST(ExceptionMessage, EndsAsASentence) {
  EXPECT_EQ(ExceptionMessage("'4 2' is not a valid integer value"),
            "'4 2' is not a valid integer value.");
  EXPECT_EQ(ExceptionMessage(""), "");
  EXPECT_EQ(ExceptionMessage("Fertig."), "Fertig.");
  EXPECT_EQ(ExceptionMessage("Halt!"), "Halt!");  // '!' comes before '.'
  EXPECT_EQ(ExceptionMessage("a/"), "a/.");       // '/' comes after it
  // As a signed char 0xE4 would be negative and come before '.', so the period depends on
  // comparing unsigned values.
  EXPECT_EQ(ExceptionMessage("\xE4"), "\xE4.");
}

}  // namespace
