/*
 * Text helpers for the engine's strings: number formatting and lenient parsing, ASCII case
 * changes, trimming, digit grouping, replacing and finding, and conversion between UTF-8, code
 * points and Latin-1. The parsers skip leading blanks, read the longest number that follows and
 * give 0 when there is none, instead of failing.
 */
#include "engine/text.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string formatFloat(double value) {
    char buffer[64];
    // Nine significant digits; # keeps the point and the trailing zeros, so 1.0 gives 1.00000000
    // and a whole number still reads as a float.
    std::snprintf(buffer, sizeof buffer, "%#.9g", value);
    return buffer;
}

namespace {
size_t skipBlanks(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n'))
        ++i;
    return i;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the longest prefix of text (from i) that reads as a decimal number.
size_t numberSpan(const std::string& text, size_t i, bool allowFraction) {
    size_t start = i;
    // The number is an optional sign, then digits, then an optional fraction and exponent.
    // "-.5e3x" spans 5 characters, "1e" spans only 1 because its exponent has no digit, and "." or
    // "-" spans 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++digits;
    if (allowFraction && i < text.size() && text[i] == '.') {
        size_t j = i + 1;
        size_t fraction = 0;
        while (j < text.size() && isDigit(text[j]))
            ++j, ++fraction;
        // The point counts only when a digit stands on either side of it, so "5." takes the point.
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0) return 0;
    if (allowFraction && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i - start;
}
} // namespace

int toInt(const std::string& text) {
    size_t i = skipBlanks(text);
    size_t span = numberSpan(text, i, false);
    if (span == 0) return 0;
    long long value = std::strtoll(text.substr(i, span).c_str(), nullptr, 10);
    // strtoll gives LLONG_MAX or LLONG_MIN when the digits overflow, so every overflowing number
    // clamps to the int range here; " 12abc" reads 12.
    if (value > 2147483647LL) return 2147483647;
    if (value < -2147483647LL - 1) return -2147483647 - 1;
    return static_cast<int>(value);
}

double toFloat(const std::string& text) {
    size_t i = skipBlanks(text);
    size_t span = numberSpan(text, i, true);
    if (span == 0) return 0.0;
    // Only the span goes to strtod, so text such as "inf" or "0x10", which strtod would read by
    // itself, gives 0 and 0 here.
    return std::strtod(text.substr(i, span).c_str(), nullptr);
}

std::string upper(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string lower(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string trim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    // Every byte below 33 is trimmed, which covers space and the control characters; the bytes of
    // UTF-8 sequences are kept.
    while (begin < end && static_cast<unsigned char>(text[begin]) < 33)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) < 33)
        --end;
    return text.substr(begin, end - begin);
}

std::string groupedDigits(long long value, const std::string& separator) {
    // The magnitude in unsigned arithmetic, so the lowest value has one too.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    // Separators go in every three digits from the right, the rightmost first, so the positions
    // still to come stay valid: 1234567 with "," becomes 1,234,567.
    std::string digits = std::to_string(magnitude);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), separator);
    return value < 0 ? "-" + digits : digits;
}

std::string replaceAll(const std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern would match at every position without advancing, so the text comes back
    // unchanged.
    if (from.empty()) return text;
    std::string out;
    size_t pos = 0;
    while (true) {
        size_t hit = text.find(from, pos);
        if (hit == std::string::npos) break;
        out.append(text, pos, hit - pos);
        out.append(to);
        // Matches are taken from left to right without overlapping: replacing "aa" with "b" in
        // "aaa" gives "ba".
        pos = hit + from.size();
    }
    out.append(text, pos, std::string::npos);
    return out;
}

int find(const std::string& text, const std::string& what, int start) {
    if (start < 0) start = 0;
    // A start equal to the length is still searched, so an empty what is found there.
    if (static_cast<size_t>(start) > text.size()) return -1;
    size_t hit = text.find(what, static_cast<size_t>(start));
    return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

std::u32string utf8ToCodePoints(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // Lead bytes C2 to DF take one continuation byte, E0 to EF take two and F0 to F7 take
        // three. C0, C1, stray continuation bytes and F8 upward take none and fall to the Latin-1
        // case.
        int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : 0;
        if (c >= 0xF8) extra = 0;
        char32_t cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
        bool valid = c < 0x80 || extra > 0;
        // A sequence cut off by the end, or broken by a byte that is not 10xxxxxx, is rejected
        // whole; only its lead byte is consumed, so the bytes after it are read afresh.
        for (int k = 1; valid && k <= extra; ++k) {
            if (i + k >= text.size()) {
                valid = false;
                break;
            }
            unsigned char cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (valid) {
            out.push_back(cp);
            i += 1 + extra;
        } else {
            out.push_back(c); // a stray byte reads as Latin-1
            ++i;
        }
    }
    return out;
}

std::string codePointsToUtf8(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        // Each code point takes one to four bytes by its size, so U+00E9 gives C3 A9; the reserve
        // is only the minimum of one byte per code point.
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | ((cp >> 18) & 0x07)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::string latin1ToUtf8(const std::string& bytes) {
    std::u32string cps;
    cps.reserve(bytes.size());
    // Each Latin-1 byte is the code point of the same number.
    for (unsigned char c : bytes)
        cps.push_back(c);
    return codePointsToUtf8(cps);
}

} // namespace engine
