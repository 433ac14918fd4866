#include "engine/window_size.h"

#include <algorithm>
#include <numeric>

namespace engine {

WindowSize fittingWindowSize(WindowSize design, WindowSize available) {
    if (design.width <= 0 || design.height <= 0) return design;
    if (available.width <= 0 || available.height <= 0) return design;
    if (design.width <= available.width && design.height <= available.height) return design;
    // Whole multiples of the shape's smallest step keep the picture's proportions exact, so the
    // letterbox leaves no bar of a pixel or two.
    const int common = std::gcd(design.width, design.height);
    const int stepWidth = design.width / common, stepHeight = design.height / common;
    const int smallest = std::max(1, common / 4);
    const int steps =
        std::max(smallest, std::min(available.width / stepWidth, available.height / stepHeight));
    return {steps * stepWidth, steps * stepHeight};
}

} // namespace engine
