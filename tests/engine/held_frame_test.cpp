/*
 * Tests drawing by changed parts. Call notes pair a signature with a rectangle, and changedParts
 * compares the notes of the previous frame with the current one. The resulting places are merged
 * by addChangedPlace, and only those are redrawn. Frame tests compare part-drawn frames with whole
 * ones under both rasterisers, for a mid-frame read, and in a scaled window. The unit tests check
 * the list differencing and the rectangle merging directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/changed_parts.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/held_frame.h"
#include "engine/video.h"
#include "support/harness.h"
#include "support/pictures.h"

namespace {

using engine::CallNote;

// A backdrop whose parts change now and then: a moving sprite early in the calls, a colour late
// in them, a stretched and a turned sprite, a line, text, and a translucent veil over all of it,
// as behind a panel; a spark comes and goes, another passes over still lines and a stretched
// sprite.
struct Backdrop {
    // Every ground pixel differs by position, so a part redrawn at the wrong offset shows.
    engine::ImagePtr ground = sqtest::makeImage(200, 100, [](int x, int y) {
        return 0xff000000u | (x & 0xff) << 16 | ((x + y) & 0xff) << 8 | (y * 2 & 0xff);
    });
    // Both halves are translucent (alpha 0xc0 and 0x80), so the sprite's look depends on what was
    // drawn under it.
    engine::ImagePtr sprite =
        sqtest::makeImage(20, 20, [](int x, int) { return x < 10 ? 0xc0ffff00u : 0x8000ff00u; });

    void draw(int frame) const {
        engine::setPlainDrawing();
        engine::drawImage(ground, 0, 0);
        // Frames 5 to 8 move the sprite right by the frame number; other frames leave it at 30.
        const bool spriteMoves = frame >= 5 && frame < 9;
        engine::drawImage(sprite, 30 + (spriteMoves ? frame : 0), 40);
        // Every third frame shows a spark at (170, 5) and the next frame removes it.
        if (frame % 3 == 0) engine::drawImage(sprite, 170, 5);
        engine::setScale(1.5, 1.5);
        // From frame 18 the stretched sprite moves one pixel right.
        engine::drawImage(sprite, 100 + (frame >= 18 ? 1 : 0), 20);
        engine::setScale(1, 1);
        // Rotation is 30 degrees in frames 10 and 11 and 10 degrees otherwise.
        engine::setRotation(frame >= 10 && frame < 12 ? 30 : 10);
        engine::drawImage(sprite, 60, 60);
        engine::setRotation(0);
        engine::setColor(frame >= 14 && frame < 17 ? 40 : 200, 90, 20);
        engine::drawRect(150, 60, 30, 20);
        // Both ends of this line move every frame, so no frame is free of change.
        engine::drawLine(0, frame, 200, 90 - frame);
        engine::drawText("kept", 120, 70);
        // Still, under the passing spark below.
        engine::drawLine(150, 0, 199, 99);
        engine::drawLine(3, 97, 190, 83);
        engine::setScale(1.7, 0.8);
        engine::drawImage(sprite, 60, 85);
        engine::setScale(1, 1);
        engine::setColor(0, 0, 0);
        engine::setAlpha(0.5);
        // A black half-alpha rectangle over the whole screen, drawn late, blends over every
        // changed place.
        engine::drawRect(0, 0, 1024, 768);
        engine::setPlainDrawing();
        // The spark's x is frame times 7 modulo 180, for example 91 at frame 13, so it sweeps
        // across the still lines and the stretched sprite near y 80.
        engine::drawImage(sprite, frame * 7 % 180, 80);
    }
};

// Every frame drawn by changed parts is drawn whole as well, under both rasterisers: the two
// agree pixel for pixel, and most frames are drawn by parts.
TEST(HeldFrame, FramesDrawnByChangedPartsShowWhatWholeFramesShow) {
    // true selects the engine's own rasteriser and false the other path, per setSoftwareRaster.
    for (bool ownRaster : {true, false}) {
        sqtest::Harness h;
        engine::setSoftwareRaster(ownRaster);
        Backdrop backdrop;
        // The counters are reset by assigning through the reference the function returns.
        engine::changedPartsCount() = {};
        engine::compareChangedParts(true);
        for (int frame = 0; frame < 24; ++frame)
            h.runFrames(1, [&] { backdrop.draw(frame); });
        const engine::ChangedPartsCount check = engine::changedPartsCount();
        engine::compareChangedParts(false);
        // Reset to true after each pass, whatever the loop value was.
        engine::setSoftwareRaster(true);
        EXPECT_EQ(check.pixelsWrong, 0) << "own raster " << ownRaster;
        // At least 20 of the 24 frames must be drawn by parts.
        EXPECT_GE(check.framesByParts, 20) << "own raster " << ownRaster;
        // Pixels drawn by parts must average under a quarter of a 1024 by 768 frame, that is
        // 196608 per frame.
        EXPECT_LT(check.pixelsDrawn, check.framesByParts * 1024LL * 768 / 4) << "own raster " << ownRaster;
    }
}

// Drawn by parts, the frame still holds everything a read-back or the next whole frame needs.
TEST(HeldFrame, AFrameReadBeforeItEndsShowsWhatWasDrawnSoFar) {
    sqtest::Harness h;
    Backdrop backdrop;
    // Three still frames establish a held frame before the mid-frame drawing below.
    h.runFrames(3, [&] { backdrop.draw(0); });
    engine::cls();
    engine::setColor(10, 200, 30);
    engine::drawRect(5, 5, 10, 10);
    // framePixel reads the frame being built, before any flip.
    const unsigned pixel = engine::framePixel(8, 8);
    // 10, 200, 30 is 0x0a, 0xc8, 0x1e; the mask drops the alpha byte.
    EXPECT_EQ(pixel & 0xffffffu, 0x0ac81eu);
    engine::flip();
    EXPECT_EQ(h.pixel(8, 8), (sqtest::Rgb{10, 200, 30}));
    // (100, 50) held the ground in earlier frames, so black shows that cls cleared the held frame.
    EXPECT_EQ(h.pixel(100, 50), (sqtest::Rgb{0, 0, 0})) << "the frame was cleared";
}

std::vector<Uint32> windowPixels() {
    // The window surface is read directly; rows are pitch bytes apart, which can exceed w times 4,
    // so each row is copied separately.
    const SDL_Surface* shown = SDL_GetWindowSurface(engine::video::window());
    std::vector<Uint32> pixels;
    for (int y = 0; y < shown->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shown->pixels) + y * shown->pitch);
        pixels.insert(pixels.end(), row, row + shown->w);
    }
    return pixels;
}

// In a window scaled by an odd factor, the window's picture after frames shown by parts is the
// picture the whole frame shows.
TEST(HeldFrame, AWindowShownByPartsShowsWhatTheWholeFrameShows) {
    sqtest::Harness h;
    // 1531 by 1017 scales 1024 by 768 by about 1.495 and 1.324, not whole numbers, so part edges
    // fall between window pixels.
    sqtest::Harness::resizeWindow(1531, 1017);
    Backdrop backdrop;
    engine::changedPartsCount() = {};
    for (int frame = 0; frame < 24; ++frame)
        h.runFrames(1, [&] { backdrop.draw(frame); });
    const std::vector<Uint32> byParts = windowPixels();
    // Forgetting the shown picture makes the next frame shown whole, for comparison with the
    // part-drawn result.
    engine::video::forgetShownPicture();
    h.runFrames(1, [&] { backdrop.draw(23); });
    EXPECT_GE(engine::changedPartsCount().framesByParts, 20);
    EXPECT_TRUE(byParts == windowPixels());
    // Restores the default size for the tests that follow.
    sqtest::Harness::resizeWindow(1024, 768);
}

// Notes default to a 10 by 10 place.
CallNote note(std::uint64_t signature, int x, int y, int w = 10, int h = 10) {
    return {signature, {x, y, w, h}};
}

TEST(ChangedParts, AreThePlacesOfCallsWithoutTheirTwinInTheOtherFrame) {
    struct Case {
        const char* what;
        std::vector<CallNote> last, now;
        std::vector<SDL_Rect> parts;
    };
    // ground covers the whole screen; moved is a shifted 4 pixels right.
    const CallNote ground = note(1, 0, 0, 1024, 768), a = note(2, 100, 100), b = note(3, 500, 500),
                   c = note(4, 900, 20), moved = note(5, 104, 100);
    // A move yields the union of old and new places (100 to 114 is 14 wide); an insertion or
    // removal yields that call's place; in the swap only a's place is expected, so b is the call
    // matched.
    const std::vector<Case> cases = {
        {"the same calls", {ground, a, b}, {ground, a, b}, {}},
        {"one call moved", {ground, a, b}, {ground, moved, b}, {{100, 100, 14, 10}}},
        {"a call added in the middle", {ground, a, c}, {ground, a, b, c}, {{500, 500, 10, 10}}},
        {"a call left out", {ground, a, b, c}, {ground, a, c}, {{500, 500, 10, 10}}},
        {"two calls swapped, one moves past the other", {ground, a, b}, {ground, b, a}, {{100, 100, 10, 10}}},
        {"calls added at the end", {ground}, {ground, a, c}, {{100, 100, 10, 10}, {900, 20, 10, 10}}},
    };
    for (const Case& c : cases) {
        // The previous frame's notes come first, the current frame's second.
        std::vector<SDL_Rect> parts = engine::changedParts(c.last, c.now);
        ASSERT_EQ(parts.size(), c.parts.size()) << c.what;
        for (size_t i = 0; i < parts.size(); ++i)
            EXPECT_TRUE(SDL_RectEquals(&parts[i], &c.parts[i])) << c.what << " part " << i;
    }
}

TEST(ChangedParts, NearPlacesAreJoinedAndTheyNeverGrowPastAFewParts) {
    std::vector<SDL_Rect> parts;
    engine::addChangedPlace(parts, {0, 0, 10, 10});
    // The gap from 10 to 13 is 3 pixels, so this joins the first place into {0, 0, 23, 10}.
    engine::addChangedPlace(parts, {13, 0, 10, 10});
    // A 37-pixel gap keeps this place apart.
    engine::addChangedPlace(parts, {60, 0, 10, 10});
    const SDL_Rect joined{0, 0, 23, 10}, apart{60, 0, 10, 10};
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_TRUE(SDL_RectEquals(&parts[0], &joined));
    EXPECT_TRUE(SDL_RectEquals(&parts[1], &apart));
    // Two hundred 4 by 4 places spread by the multipliers, for example i = 11 gives (67, 671).
    for (int i = 0; i < 200; ++i)
        engine::addChangedPlace(parts, {(i * 97) % 1000, (i * 61) % 700, 4, 4});
    // However many places arrive, there are at most 48 parts.
    EXPECT_LE(parts.size(), 48u);
    // Parts never overlap one another.
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(SDL_HasIntersection(&parts[i], &parts[j])) << i << " and " << j << " overlap";
    // Every place must lie wholly inside one part: its intersection with that part equals the
    // place.
    for (int i = 0; i < 200; ++i) {
        const SDL_Rect place{(i * 97) % 1000, (i * 61) % 700, 4, 4};
        bool covered = false;
        for (const SDL_Rect& part : parts) {
            SDL_Rect inside;
            covered =
                covered || (SDL_IntersectRect(&place, &part, &inside) && SDL_RectEquals(&inside, &place));
        }
        EXPECT_TRUE(covered) << "place " << i;
    }
}

} // namespace
