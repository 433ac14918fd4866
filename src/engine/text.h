#pragma once
#include <string>

namespace engine {

// "%#.9g": nine significant digits, the decimal point and trailing zeros always written.
std::string formatFloat(double value);

// Skip leading blanks, read as far as the text can continue the number; no number gives 0.
int toInt(const std::string& text);
double toFloat(const std::string& text);

std::string upper(const std::string& text);
std::string lower(const std::string& text);

// Removes leading and trailing characters with codes below 33.
std::string trim(const std::string& text);

// A whole number with its digits in groups of three: 10860 gives "10,860" (or "10.860" with the
// separator ".").
std::string groupedDigits(long long value, const std::string& separator = ",");

std::string replaceAll(const std::string& text, const std::string& from, const std::string& to);

// Position of what in text at or after start, or -1.
int find(const std::string& text, const std::string& what, int start = 0);

// UTF-8 <-> code points; invalid bytes decode as Latin-1 so nothing is lost.
std::u32string utf8ToCodePoints(const std::string& text);
std::string codePointsToUtf8(const std::u32string& text);
std::string latin1ToUtf8(const std::string& bytes);

} // namespace engine
