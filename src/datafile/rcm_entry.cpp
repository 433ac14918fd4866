#include "datafile/rcm_entry.h"

#include "engine/text.h"

namespace {

// A number whose whole-number reading equals its reading as a fraction is written as that
// whole number, so "5.00000000" and " 5" are both written 5; fractions are kept as stored.
std::string numberText(const std::string& value) {
    const int whole = engine::toInt(value);
    if (static_cast<double>(whole) == engine::toFloat(value)) return std::to_string(whole);
    return value;
}

} // namespace

std::string TRCMEntry::toTxt() const {
    std::string line = _id + " = ";
    for (size_t i = 0; i < _value.size(); ++i) {
        if (i > 0) line += ", ";
        line += _type == TEXT ? "\"" + _value[i] + "\"" : numberText(_value[i]);
    }
    return line;
}

void TRCMEntry::setValue(const std::string& value, int index) {
    if (index < 0) return;
    if (_value.size() < static_cast<size_t>(index) + 1) _value.resize(static_cast<size_t>(index) + 1);
    _value[static_cast<size_t>(index)] = value;
}

std::vector<std::string> TRCMEntry::createArray(int n) {
    return std::vector<std::string>(n > 0 ? n : 0);
}
