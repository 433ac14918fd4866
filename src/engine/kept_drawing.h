#pragma once
#include <functional>

namespace engine {

// Draws what draw draws, kept as a picture: while its draw calls, and everything drawn before
// them in the frame, stay exactly the same from one frame to the next, the kept pixels are copied
// back instead of drawing them all again. The screen behind a panel at rest costs one copy of the
// frame this way. Only SDL's software renderer keeps pictures; elsewhere draw simply runs.
// Whatever draw does besides drawing (updates) runs every frame.
void drawKept(const std::function<void()>& draw);

// Engine-internal, for the draw calls: true while calls are to be held for drawKept rather than
// drawn at once; holdForLater holds one, to be drawn later with the drawing state of now.
bool holdingDraws();
void holdForLater(std::function<void()> call);
// True while drawKept draws the calls it held: they were noted in the frame's signature already.
bool drawingKeptCalls();
// Called as a frame ends: a kept picture no frame has used for a while is let go (a few megabytes).
void ageKeptPicture();

} // namespace engine
