#pragma once

// The helpers every screen calls each frame.

// Samples the frame timer into frameDelta, then lets the platform deliver window and input events.
void frameTimingStep();
// The shared per-frame step at the start of every screen's update: timing, mouse, Alt+Enter,
// the pause while the window is inactive, and the end on close or Alt+F4, after the save the
// shell makes then.
void updateSystem();
// Drops every key hit, typed character and button press not yet read, also those still waiting
// in the event queue, so a screen never acts on input that was meant for another.
void forgetPendingInput();
// Layouts read the frame length and the mouse from a context of their own: this fills it.
void shareFrameWithLayouts();
// Draws the cursor (or hides the pointer when showCursor is 0), presents the frame and clears the
// next. A frame between pieces of work (loading) is shown at once, without waiting for its slot.
enum class FramePace { toRefreshRate, atOnce };
void flipScreen(int showCursor, FramePace pace = FramePace::toRefreshRate);
// Writes the settings and every profile (through the shell, which knows them).
void saveAll();
