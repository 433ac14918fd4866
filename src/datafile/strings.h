#pragma once
#include <string>
#include <vector>

// The string splitting helpers shared by the data files, text files, layouts and levels.
namespace datafile {

// Cuts text at each separator; with both quote strings non-empty, a stretch between an open
// and a close quote character is not cut and loses its quote characters. An empty piece
// between two separators counts; the final piece counts only when not empty.
std::vector<std::string> splitQuoted(const std::string& text, const std::string& separator,
                                     const std::string& openQuote = "", const std::string& closeQuote = "");

// As splitQuoted, and a double quote toggles a stretch that is not cut (the quotes stay).
std::vector<std::string> splitOutsideStrings(const std::string& text, const std::string& separator,
                                             const std::string& openQuote = "",
                                             const std::string& closeQuote = "");

// Cut at every single blank; two blanks give an empty word; a final empty word is dropped.
std::vector<std::string> splitWords(const std::string& text);

// The layout parser's split (same rule as splitQuoted with bracket characters).
std::vector<std::string> splitString(const std::string& text, const std::string& separator,
                                     const std::string& open = "", const std::string& close = "");

// Lines at "\n"; a final empty line is dropped, other empty lines stay.
std::vector<std::string> splitLines(const std::string& text);

// The text without any double-quote characters.
std::string stripQuotes(const std::string& text);

} // namespace datafile
