/*
 * Reads a stored number as an int: non-finite gives 0, otherwise truncated and clamped, so 3.9
 * gives 3 and 5e12 gives 1000000000.
 */
#include "screens/stored_number.h"

#include <algorithm>
#include <cmath>

#include "datafile/rcm_file.h"

int readWholeNumber(const TRCMFile& file, const std::string& path) {
    constexpr double limit = 1e9;
    const double value = file.getFloat(path);
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::clamp(std::trunc(value), -limit, limit));
}
