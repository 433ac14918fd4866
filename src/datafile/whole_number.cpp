#include "datafile/whole_number.h"

#include <algorithm>
#include <cmath>

#include "datafile/rcm_file.h"

int wholeNumber(double value) {
    constexpr double limit = 1e9;
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::clamp(std::trunc(value), -limit, limit));
}

int readWholeNumber(const TRCMFile& file, const std::string& path, int index) {
    return wholeNumber(file.getFloat(path, index));
}
