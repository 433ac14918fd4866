#include "engine/held_frame.h"

#include <cstring>

#include "engine/changed_parts.h"
#include "engine/draw_state.h"
#include "engine/video.h"

namespace engine {

namespace {

struct HeldCall {
    std::function<void()> draw;
    CallNote note;
    CallPlace place;
};

// A frame whose changed parts cover more than this share of it is drawn whole: by parts it would
// cost about as much, with a pass over the calls for each part.
constexpr double kMostChangedShare = 0.6;

struct Holding {
    bool drawing = false;
    bool byParts = false;
    SDL_Rect part{0, 0, 0, 0};
    std::vector<HeldCall> calls;
    // Some calls of this frame were drawn before it ended (the frame was read back).
    bool drawnEarly = false;
    // The calls of the frame the canvas shows; known while that frame started clean and was
    // drawn from its calls alone.
    std::vector<CallNote> shown;
    bool shownKnown = false;
    unsigned generation = 0;
    int width = 0, height = 0;
    bool comparing = false;
    ChangedPartsCount count;
};

Holding held;

SDL_Surface* canvas() {
    return video::isSoftware() ? video::frameSurface() : nullptr;
}

std::vector<CallNote> notesOf(const std::vector<HeldCall>& calls) {
    std::vector<CallNote> notes;
    notes.reserve(calls.size());
    for (const HeldCall& call : calls)
        notes.push_back(call.note);
    return notes;
}

bool startsClean(const std::vector<HeldCall>& calls) {
    return !calls.empty() && calls.front().place.coversFrame;
}

// True when the canvas shows the last frame as its calls drew it, on the same canvas.
bool comparable(const SDL_Surface& surface) {
    return held.shownKnown && !held.drawnEarly && startsClean(held.calls) &&
           held.generation == video::generation() && held.width == surface.w && held.height == surface.h;
}

void drawAll() {
    held.drawing = true;
    for (const HeldCall& call : held.calls)
        call.draw();
    held.drawing = false;
}

void drawOver(const SDL_Rect& part) {
    held.drawing = held.byParts = true;
    held.part = part;
    for (const HeldCall& call : held.calls)
        if (SDL_HasIntersection(&call.place.box, &part)) call.draw();
    held.drawing = held.byParts = false;
}

bool cutsThrough(const SDL_Rect& box, const std::vector<SDL_Rect>& parts) {
    for (const SDL_Rect& part : parts) {
        SDL_Rect inside;
        if (SDL_IntersectRect(&box, &part, &inside) && !SDL_RectEquals(&inside, &box)) return true;
    }
    return false;
}

// A part that cuts through a call drawn whole grows to take it; the parts never overlap, so a
// call once taken lies inside one part for good.
void takeWholeCalls(std::vector<SDL_Rect>& parts) {
    for (bool grown = true; grown;) {
        grown = false;
        for (const HeldCall& call : held.calls)
            if (call.place.drawnWhole && cutsThrough(call.place.box, parts)) {
                addChangedPlace(parts, call.place.box);
                grown = true;
            }
    }
}

FrameChange changeOf(const std::vector<CallNote>& notes, const SDL_Surface& surface) {
    FrameChange change;
    if (!comparable(surface)) return change;
    change.parts = changedParts(held.shown, notes);
    takeWholeCalls(change.parts);
    change.whole = changedArea(change.parts) > kMostChangedShare * surface.w * surface.h;
    if (change.whole) change.parts.clear();
    return change;
}

long long pixelsDiffering(const SDL_Surface& surface, const std::vector<std::uint8_t>& other) {
    const Uint32 colour = surface.format->Rmask | surface.format->Gmask | surface.format->Bmask;
    long long differing = 0;
    for (int y = 0; y < surface.h; ++y) {
        const auto* a = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                        static_cast<size_t>(y) * surface.pitch);
        const auto* b =
            reinterpret_cast<const Uint32*>(other.data() + static_cast<size_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x)
            differing += ((a[x] ^ b[x]) & colour) != 0;
    }
    return differing;
}

void countFrame(const FrameChange& change) {
    ++held.count.frames;
    if (change.whole) return;
    ++held.count.framesByParts;
    held.count.pixelsDrawn += changedArea(change.parts);
}

// Draws the frame whole over the one drawn by parts and counts the pixels where they differ.
void compareWithWhole(SDL_Surface& surface) {
    SDL_RenderFlush(video::renderer());
    const auto* pixels = static_cast<const std::uint8_t*>(surface.pixels);
    const std::vector<std::uint8_t> byParts(pixels, pixels + static_cast<size_t>(surface.pitch) * surface.h);
    drawAll();
    SDL_RenderFlush(video::renderer());
    held.count.pixelsWrong += pixelsDiffering(surface, byParts);
}

void rememberShown(std::vector<CallNote> notes, const SDL_Surface& surface) {
    held.shownKnown = startsClean(held.calls) && !held.drawnEarly;
    held.shown = std::move(notes);
    held.generation = video::generation();
    held.width = surface.w;
    held.height = surface.h;
    held.drawnEarly = false;
}

} // namespace

bool holdingDraws() {
    return !held.drawing && canvas() != nullptr;
}

void holdForLater(std::function<void()> call, std::uint64_t signature, const CallPlace& place) {
    // A call wholly outside the viewport draws nothing: a map's points off screen, say.
    if (SDL_RectEmpty(&place.box) && !place.coversFrame) return;
    auto draw = [state = drawState(), call = std::move(call)] {
        drawState() = state;
        applyViewport();
        call();
    };
    held.calls.push_back({std::move(draw), {signature, place.box}, place});
}

bool drawingHeldCalls() {
    return held.drawing;
}

bool drawingPart(SDL_Rect& part) {
    if (!held.byParts) return false;
    part = held.part;
    return true;
}

FrameChange drawHeldFrame() {
    SDL_Surface* surface = canvas();
    if (!surface) {
        held.calls.clear();
        return {};
    }
    const DrawState after = drawState();
    std::vector<CallNote> notes = notesOf(held.calls);
    const FrameChange change = changeOf(notes, *surface);
    if (change.whole)
        drawAll();
    else
        for (const SDL_Rect& part : change.parts)
            drawOver(part);
    countFrame(change);
    if (held.comparing && !change.whole) compareWithWhole(*surface);
    rememberShown(std::move(notes), *surface);
    held.calls.clear();
    drawState() = after;
    applyViewport();
    return change;
}

void drawHeldCallsNow() {
    if (held.calls.empty()) return;
    const DrawState after = drawState();
    drawAll();
    held.calls.clear();
    held.drawnEarly = true;
    held.shownKnown = false;
    drawState() = after;
    applyViewport();
}

void dropHeldCalls() {
    held.calls.clear();
    held.drawnEarly = false;
}

ChangedPartsCount& changedPartsCount() {
    return held.count;
}

void compareChangedParts(bool on) {
    held.comparing = on;
}

} // namespace engine
