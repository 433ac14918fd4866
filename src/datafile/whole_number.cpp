#include "datafile/whole_number.h"

#include <algorithm>
#include <cmath>

#include "datafile/rcm_file.h"
#include "engine/log.h"

int wholeNumber(double value) {
    constexpr double limit = 1e9;
    if (!std::isfinite(value)) return 0;
    // Example: -2.7 becomes -2, and 3e12 is held to 1000000000 before the cast, so the cast stays
    // within int range.
    return static_cast<int>(std::clamp(std::trunc(value), -limit, limit));
}

int readWholeNumber(const TRCMFile& file, const std::string& path, int index) {
    return wholeNumber(file.getFloat(path, index));
}

int readCount(const TRCMFile& file, const std::string& path, int maximum) {
    const int count = readWholeNumber(file, path);
    // Negative counts read as 0; with a maximum of 50, a count of 80 logs one line and gives 50.
    if (count <= maximum) return std::max(count, 0);
    engine::debugLog("The count " + path + " of " + file._path + " is " + std::to_string(count) + ": only " +
                     std::to_string(maximum) + " are read");
    return maximum;
}
