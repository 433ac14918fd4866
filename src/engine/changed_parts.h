#pragma once
// Engine-internal: which parts of a frame differ from the last one, found from their draw calls.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// One draw call of a frame: what decides its pixels, and the frame pixels it may touch.
struct CallNote {
    std::uint64_t signature = 0;
    SDL_Rect box{0, 0, 0, 0};
};

// The parts of the frame where the calls of now may give other pixels than those of last: the
// places of every call of either frame that has no identical call in the other, the calls
// matched in order. A pixel outside them is touched by the same calls in the same order in both
// frames, so it keeps its colour. Nearby places are joined, and never more than a few dozen parts are
// given: each costs a pass over the calls.
std::vector<SDL_Rect> changedParts(const std::vector<CallNote>& last, const std::vector<CallNote>& now);

// Adds a place to the parts, joining it with those it touches or lies close to.
void addChangedPlace(std::vector<SDL_Rect>& parts, const SDL_Rect& place);

// The pixels the parts cover together (they never overlap).
long changedArea(const std::vector<SDL_Rect>& parts);

} // namespace engine
