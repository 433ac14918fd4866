#pragma once

// The keys a screen steers its own choices with, read once a frame: Tab (Shift+Tab back), the
// arrow keys, and Enter or Space as the press. Reading them takes them from the queue.
struct SteeringKeys {
    // Tab steps, negative for Shift+Tab.
    int tabs = 0;
    // The arrow keys hit: -1, 0 or 1 across and down.
    int dx = 0, dy = 0;
    bool press = false;

    bool any() const { return tabs != 0 || dx != 0 || dy != 0 || press; }
};

SteeringKeys readSteeringKeys();

// The first steering key since the mouse last moved only shows the cursor or the ring: true
// (and the keys marked in use) when keys is that key, so the caller does nothing else with it.
bool firstKeyOnlyShows(const SteeringKeys& keys);
