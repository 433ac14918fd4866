#include "engine/changed_parts.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// How far ahead the matching looks for a call that was added or left out.
constexpr size_t kLookAhead = 32;
// Places this close are joined: two passes over the calls cost more than a few pixels more.
constexpr int kNear = 4;
constexpr size_t kMostParts = 48;

long areaOf(const SDL_Rect& r) {
    return static_cast<long>(r.w) * r.h;
}

SDL_Rect unionOf(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect joined;
    SDL_UnionRect(&a, &b, &joined);
    return joined;
}

bool near(const SDL_Rect& a, const SDL_Rect& b) {
    const SDL_Rect grown{a.x - kNear, a.y - kNear, a.w + 2 * kNear, a.h + 2 * kNear};
    return SDL_HasIntersection(&grown, &b);
}

// Joins the part at index with every other part it now lies near, until none is left.
void joinAround(std::vector<SDL_Rect>& parts, size_t index) {
    for (size_t other = 0; other < parts.size();) {
        if (other == index || !near(parts[index], parts[other])) {
            ++other;
            continue;
        }
        parts[index] = unionOf(parts[index], parts[other]);
        parts.erase(parts.begin() + static_cast<long>(other));
        if (other < index) --index;
        other = 0;
    }
}

// The part that grows least by taking the place.
size_t cheapestHome(const std::vector<SDL_Rect>& parts, const SDL_Rect& place) {
    size_t best = 0;
    long bestGrowth = std::numeric_limits<long>::max();
    for (size_t i = 0; i < parts.size(); ++i) {
        const long growth = areaOf(unionOf(parts[i], place)) - areaOf(parts[i]);
        if (growth < bestGrowth) bestGrowth = growth, best = i;
    }
    return best;
}

// Where in calls, from from on and within the look-ahead, the signature comes; npos if nowhere.
size_t findAhead(const std::vector<CallNote>& calls, size_t from, std::uint64_t signature) {
    const size_t end = std::min(calls.size(), from + kLookAhead);
    for (size_t i = from; i < end; ++i)
        if (calls[i].signature == signature) return i - from;
    return std::numeric_limits<size_t>::max();
}

class Matcher {
  public:
    Matcher(const std::vector<CallNote>& last, const std::vector<CallNote>& now) : last_(last), now_(now) {}

    std::vector<SDL_Rect> run() {
        while (i_ < last_.size() && j_ < now_.size())
            step();
        skipLast(last_.size() - i_);
        skipNow(now_.size() - j_);
        return parts_;
    }

  private:
    // Matches the next two calls when identical; else skips the calls of whichever side is
    // fewer calls away from matching the other's next call.
    void step() {
        if (last_[i_].signature == now_[j_].signature) {
            ++i_, ++j_;
            return;
        }
        const size_t inLast = findAhead(last_, i_ + 1, now_[j_].signature);
        const size_t inNow = findAhead(now_, j_ + 1, last_[i_].signature);
        if (inLast != std::numeric_limits<size_t>::max() && inLast <= inNow) {
            skipLast(inLast + 1);
        } else if (inNow != std::numeric_limits<size_t>::max()) {
            skipNow(inNow + 1);
        } else {
            skipLast(1);
            skipNow(1);
        }
    }
    void skipLast(size_t count) {
        for (; count > 0; --count)
            addChangedPlace(parts_, last_[i_++].box);
    }
    void skipNow(size_t count) {
        for (; count > 0; --count)
            addChangedPlace(parts_, now_[j_++].box);
    }

    const std::vector<CallNote>& last_;
    const std::vector<CallNote>& now_;
    size_t i_ = 0, j_ = 0;
    std::vector<SDL_Rect> parts_;
};

} // namespace

void addChangedPlace(std::vector<SDL_Rect>& parts, const SDL_Rect& place) {
    if (place.w <= 0 || place.h <= 0) return;
    if (parts.size() < kMostParts) {
        parts.push_back(place);
        joinAround(parts, parts.size() - 1);
        return;
    }
    const size_t home = cheapestHome(parts, place);
    parts[home] = unionOf(parts[home], place);
    joinAround(parts, home);
}

std::vector<SDL_Rect> changedParts(const std::vector<CallNote>& last, const std::vector<CallNote>& now) {
    return Matcher(last, now).run();
}

long changedArea(const std::vector<SDL_Rect>& parts) {
    long area = 0;
    for (const SDL_Rect& part : parts)
        area += areaOf(part);
    return area;
}

} // namespace engine
