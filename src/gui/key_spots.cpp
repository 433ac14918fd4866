#include "gui/key_spots.h"

#include <cmath>
#include <limits>

namespace {

// A spot off to the side counts this many times its sideways distance: a choice in the same row
// or column wins over a nearer one on the slant.
constexpr float sidewaysWeight = 4;

} // namespace

size_t spotToward(const std::vector<KeySpot>& spots, size_t from, int dx, int dy) {
    if (from >= spots.size() || (dx == 0 && dy == 0)) return from;
    const KeySpot start = spots[from];
    size_t best = from;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < spots.size(); ++i) {
        const float offX = spots[i].x - start.x, offY = spots[i].y - start.y;
        const float ahead = offX * static_cast<float>(dx) + offY * static_cast<float>(dy);
        if (i == from || ahead <= 0) continue;
        const float sideways = std::abs(offX * static_cast<float>(dy) - offY * static_cast<float>(dx));
        const float score = ahead + sidewaysWeight * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}
