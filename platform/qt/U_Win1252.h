#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QString>

// Texts of keys and messages are Windows-1252 bytes, one byte a character; Qt
// speaks UTF-16. Every byte has exactly one character (the five unassigned codes stand for the
// control characters of the same number), so the conversion is exact both ways.

QString FromWin1252(std::string_view bytes);
// The bytes of the text, or nothing when it holds a character that Windows-1252 cannot hold.
std::optional<std::string> ToWin1252(const QString& text);
bool IsWin1252(QChar character);
