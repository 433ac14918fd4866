#pragma once

namespace engine {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The inner size of a window showing a picture of the design size, in a part of the desktop of
// the given size (its usable area less the window's frame): the design size when it fits, else
// the largest size of the same shape that does, down to a quarter of the design size. An unknown
// area (no positive size) gives the design size.
WindowSize fittingWindowSize(WindowSize design, WindowSize available);

} // namespace engine
