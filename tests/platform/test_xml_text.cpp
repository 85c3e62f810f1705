// XML's escapes, for the page's picture and a learning package's manifest alike.
#include <gtest/gtest.h>

#include "U_XmlText.h"

TEST(XmlText, MarkupAndQuotesAreEscapedAndControlCharactersReplaced) {
  const struct {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"Aufgabe 4711 (Vorgänger)", "Aufgabe 4711 (Vorgänger)"},
      {"a<b & c>d", "a&lt;b &amp; c&gt;d"},
      {R"("x" 'y')", "&quot;x&quot; &#39;y&#39;"},
      {"tab\tstays", "tab\tstays"},
      {"line\nbreak\x01",
       "line\xEF\xBF\xBD"
       "break\xEF\xBF\xBD"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(XmlEscaped(c.text), c.escaped) << c.text;
}
