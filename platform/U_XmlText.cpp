#include "U_XmlText.h"

namespace {

// The characters that XML text and attribute values cannot hold as they are: the markup's own,
// and the control characters but the tab.
bool IsPlain(char c) {
  switch (c) {
    case '&':
    case '<':
    case '>':
    case '"':
    case '\'':
      return false;
    default:
      return static_cast<unsigned char>(c) >= 0x20 || c == '\t';
  }
}

}  // namespace

std::string XmlEscaped(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t at = 0;
  while (at < utf8.size()) {
    // A run of plain characters at once: most texts are nothing else.
    std::size_t plain = at;
    while (plain < utf8.size() && IsPlain(utf8[plain]))
      ++plain;
    out.append(utf8, at, plain - at);
    if (plain == utf8.size()) break;
    switch (utf8[plain]) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += "\xEF\xBF\xBD";
    }
    at = plain + 1;
  }
  return out;
}
