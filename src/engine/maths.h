#pragma once

namespace engine {

// The game measures angles in degrees.
double sinDeg(double degrees);
// sinDeg for the float values animations keep.
inline float sinDegf(float degrees) {
    return static_cast<float>(sinDeg(degrees));
}
double cosDeg(double degrees);
double atan2Deg(double y, double x);

} // namespace engine
