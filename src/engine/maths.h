#pragma once

namespace engine {

// The game measures angles in degrees.
double sinDeg(double degrees);
double cosDeg(double degrees);
double atan2Deg(double y, double x);

} // namespace engine
