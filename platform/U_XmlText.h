#pragma once

#include <string>
#include <string_view>

// The text (UTF-8) with &, <, > and quotes written as XML entities, and any control character
// that XML cannot hold as U+FFFD: for an attribute's value or an element's text.
std::string XmlEscaped(std::string_view utf8);
