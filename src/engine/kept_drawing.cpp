#include "engine/kept_drawing.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/draw_state.h"
#include "engine/frame_signature.h"
#include "engine/video.h"

namespace engine {

namespace {

struct HeldCall {
    std::function<void()> draw;
    // The frame's signature once this call was noted: everything drawn up to it.
    std::uint64_t signature;
};

// The frame right after the first calls of the held ones were drawn.
struct KeptPicture {
    std::uint64_t signature = 0;
    size_t calls = 0;
    unsigned generation = 0;
    int width = 0, height = 0, pitch = 0;
    std::vector<std::uint8_t> bytes;
};

struct Holding {
    bool holding = false;
    bool drawing = false;
    std::vector<HeldCall> calls;
    // The signatures of last frame's held calls, and how many of them began as the frame before.
    std::vector<std::uint64_t> lastSignatures;
    size_t lastCommon = 0;
    KeptPicture kept;
    // Frames ended since drawKept last ran.
    int framesUnused = 0;
};

// A kept picture unused for this many frames is let go.
constexpr int kFramesKept = 3;

Holding held;

SDL_Surface* keepableSurface() {
    SDL_Surface* surface = video::frameSurface();
    return surface && surface->format->BytesPerPixel == 4 ? surface : nullptr;
}

// How many of the held calls begin the way last frame's did.
size_t callsAsLastFrame() {
    size_t same = 0;
    while (same < held.calls.size() && same < held.lastSignatures.size() &&
           held.calls[same].signature == held.lastSignatures[same])
        ++same;
    return same;
}

// How many of the held calls the kept picture shows already; 0 when it shows none of them.
size_t callsKept(const SDL_Surface& surface) {
    const KeptPicture& k = held.kept;
    const bool fits = k.calls > 0 && k.calls <= held.calls.size() &&
                      held.calls[k.calls - 1].signature == k.signature &&
                      k.generation == video::generation() && k.width == surface.w && k.height == surface.h &&
                      k.pitch == surface.pitch;
    return fits ? k.calls : 0;
}

void keep(const SDL_Surface& surface, size_t calls) {
    video::clearBeforeDrawing();
    SDL_RenderFlush(video::renderer());
    KeptPicture& k = held.kept;
    const auto* pixels = static_cast<const std::uint8_t*>(surface.pixels);
    k.bytes.assign(pixels, pixels + static_cast<size_t>(surface.pitch) * surface.h);
    k.signature = held.calls[calls - 1].signature;
    k.calls = calls;
    k.generation = video::generation();
    k.width = surface.w;
    k.height = surface.h;
    k.pitch = surface.pitch;
}

void showKept(SDL_Surface& surface) {
    SDL_RenderFlush(video::renderer()); // nothing queued before may land on it later
    video::skipClear();
    std::memcpy(surface.pixels, held.kept.bytes.data(), held.kept.bytes.size());
}

void drawHeldCalls(size_t from, size_t to) {
    held.drawing = true;
    for (size_t i = from; i < to; ++i)
        held.calls[i].draw();
    held.drawing = false;
}

// Draws the held calls, those the kept picture shows by copying it; keeps a new picture where
// the calls began the same way for two frames running and reach past what is kept.
void drawHeld(SDL_Surface& surface) {
    const size_t common = callsAsLastFrame();
    size_t from = callsKept(surface);
    if (from > 0) showKept(surface);
    if (common > from && common == held.lastCommon) {
        drawHeldCalls(from, common);
        keep(surface, common);
        from = common;
    }
    drawHeldCalls(from, held.calls.size());
    held.lastSignatures.clear();
    for (const HeldCall& call : held.calls)
        held.lastSignatures.push_back(call.signature);
    held.lastCommon = common;
}

} // namespace

void drawKept(const std::function<void()>& draw) {
    SDL_Surface* surface = keepableSurface();
    if (held.holding || !surface) {
        draw();
        return;
    }
    held.framesUnused = 0;
    held.holding = true;
    held.calls.clear();
    draw();
    held.holding = false;
    const DrawState after = drawState();
    drawHeld(*surface);
    held.calls.clear();
    drawState() = after;
    applyViewport();
}

bool holdingDraws() {
    return held.holding;
}

void holdForLater(std::function<void()> call) {
    auto draw = [state = drawState(), call = std::move(call)] {
        drawState() = state;
        applyViewport();
        call();
    };
    held.calls.push_back({std::move(draw), drawnFrame().value()});
}

bool drawingKeptCalls() {
    return held.drawing;
}

void ageKeptPicture() {
    if (++held.framesUnused <= kFramesKept || held.kept.bytes.empty()) return;
    held.kept = KeptPicture{};
    held.lastSignatures.clear();
    held.lastCommon = 0;
}

} // namespace engine
