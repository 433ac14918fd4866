#include "datafile/strings.h"

namespace datafile {

namespace {

// The one split walk behind every helper. With brackets (both open and close non-empty) an
// open character starts a stretch that is not cut and a close character ends it; both are
// dropped. With keepStrings a double quote toggles a stretch that is not cut either, and
// the quotes stay in the piece.
std::vector<std::string> splitWalk(const std::string& text, const std::string& separator,
                                   const std::string& open, const std::string& close, bool keepStrings) {
    std::vector<std::string> pieces;
    std::string piece;
    const bool brackets = !open.empty() && !close.empty();
    bool inBrackets = false;
    bool inString = false;
    size_t i = 0;
    while (i < text.size()) {
        const bool guarded = inBrackets || inString;
        // An empty separator would match everywhere without moving on, so it never cuts.
        if (!guarded && !separator.empty() && text.compare(i, separator.size(), separator) == 0) {
            pieces.push_back(piece);
            piece.clear();
            i += separator.size();
            continue;
        }
        const char c = text[i++];
        if (keepStrings && c == '"') {
            inString = !inString;
            piece.push_back(c);
        } else if (brackets && !inBrackets && c == open[0]) {
            inBrackets = true;
        } else if (brackets && c == close[0]) {
            inBrackets = false;
        } else {
            piece.push_back(c);
        }
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

} // namespace

std::vector<std::string> splitQuoted(const std::string& text, const std::string& separator,
                                     const std::string& openQuote, const std::string& closeQuote) {
    return splitWalk(text, separator, openQuote, closeQuote, false);
}

std::vector<std::string> splitOutsideStrings(const std::string& text, const std::string& separator,
                                             const std::string& openQuote, const std::string& closeQuote) {
    return splitWalk(text, separator, openQuote, closeQuote, true);
}

std::vector<std::string> splitWords(const std::string& text) {
    return splitWalk(text, " ", "", "", false);
}

std::vector<std::string> splitString(const std::string& text, const std::string& separator,
                                     const std::string& open, const std::string& close) {
    return splitWalk(text, separator, open, close, false);
}

std::vector<std::string> splitLines(const std::string& text) {
    return splitWalk(text, "\n", "", "", false);
}

std::string stripQuotes(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '"') out.push_back(c);
    return out;
}

} // namespace datafile
