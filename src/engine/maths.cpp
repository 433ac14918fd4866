/*
 * Degree-based wrappers over the standard trigonometry: sin and cos convert degrees to radians
 * first, and atan2Deg converts its radian result back to degrees.
 */
#include "engine/maths.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr double kDegToRad = std::numbers::pi / 180.0;
}

double sinDeg(double degrees) {
    return std::sin(degrees * kDegToRad);
}
double cosDeg(double degrees) {
    return std::cos(degrees * kDegToRad);
}
double atan2Deg(double y, double x) {
    return std::atan2(y, x) / kDegToRad;
}

} // namespace engine
