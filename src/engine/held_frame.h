#pragma once
// Engine-internal: under the software renderer the draw calls of a frame are held until the frame
// is shown, and then only the parts that differ from the last frame are drawn again. The frame
// kept in the canvas already shows everything else: on a screen at rest where a few sparks, a
// glint or the pointer move, a frame costs the pixels around them, not the whole picture.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Where a held call draws, and how it may be drawn.
struct CallPlace {
    // The frame pixels the call may touch (empty: none).
    SDL_Rect box{0, 0, 0, 0};
    // The call clears or covers the whole frame: a frame that starts with one does not depend on
    // what was drawn before it.
    bool coversFrame = false;
    // The call's pixels may come out differently when it is clipped (lines, stretched copies by
    // SDL): where a changed part cuts through it, the part grows to take it whole.
    bool drawnWhole = false;
};

// True while draw calls are to be held rather than drawn at once.
bool holdingDraws();
// Holds one call, to be drawn later with the drawing state of now.
void holdForLater(std::function<void()> call, std::uint64_t signature, const CallPlace& place);
// True while the held calls are being drawn: they were noted in the frame's signature already.
bool drawingHeldCalls();
// The part of the frame being drawn again while only parts are; clipping adds it to the
// viewport's clip. False while whole frames are drawn.
bool drawingPart(SDL_Rect& part);

// What the frame that was held changed: the whole frame, or these parts of it.
struct FrameChange {
    bool whole = true;
    std::vector<SDL_Rect> parts;
};
// Draws the calls held for the frame that ends (all of them, or those over its changed parts).
FrameChange drawHeldFrame();
// Draws the calls held so far at once, for reading the frame back before it ends.
void drawHeldCallsNow();
// Forgets the calls of a frame that ends without being shown.
void dropHeldCalls();

// How frames were drawn since the counts were last set to zero.
struct ChangedPartsCount {
    long frames = 0, framesByParts = 0;
    // Pixels drawn again by parts, over the frames drawn by parts.
    long long pixelsDrawn = 0;
    // While compared: pixels where a frame drawn by parts differed from the frame drawn whole.
    long long pixelsWrong = 0;
};
ChangedPartsCount& changedPartsCount();
// For checking: every frame drawn by parts is drawn whole as well, and the two compared.
void compareChangedParts(bool on);

} // namespace engine
