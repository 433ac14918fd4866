#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/display.h"
#include "engine/draw.h"
#include "engine/kept_drawing.h"
#include "support/harness.h"
#include "support/pictures.h"

namespace {

using sqtest::Rgb;

// A backdrop whose parts change now and then: a moving sprite early in the calls, a colour late
// in them, and a translucent veil over everything, as behind a panel.
struct Backdrop {
    engine::ImagePtr ground = sqtest::makeImage(200, 100, [](int x, int y) {
        return 0xff000000u | (x & 0xff) << 16 | ((x + y) & 0xff) << 8 | (y * 2 & 0xff);
    });
    engine::ImagePtr sprite =
        sqtest::makeImage(20, 20, [](int x, int) { return x < 10 ? 0xc0ffff00u : 0x8000ff00u; });

    void draw(int frame) const {
        engine::setPlainDrawing();
        engine::drawImage(ground, 0, 0);
        const bool spriteMoves = frame >= 5 && frame < 9;
        engine::drawImage(sprite, 30 + (spriteMoves ? frame : 0), 40);
        engine::setScale(1.5, 1.5);
        engine::drawImage(sprite, 100, 20);
        engine::setScale(1, 1);
        engine::setColor(frame >= 14 && frame < 17 ? 40 : 200, 90, 20);
        engine::drawRect(150, 60, 30, 20);
        engine::drawText("kept", 120, 70);
        engine::setColor(0, 0, 0);
        engine::setAlpha(0.5);
        engine::drawRect(0, 0, 1024, 768);
        engine::setPlainDrawing();
    }
};

// The pixels of every frame of the backdrop, drawn kept or drawn afresh, with a line on top that
// is never kept.
std::vector<std::vector<Rgb>> framesOf(bool kept) {
    sqtest::Harness h;
    Backdrop backdrop;
    std::vector<std::vector<Rgb>> frames;
    for (int frame = 0; frame < 22; ++frame) {
        h.runFrames(1, [&] {
            if (kept)
                engine::drawKept([&] { backdrop.draw(frame); });
            else
                backdrop.draw(frame);
            engine::setColor(255, 255, 255);
            engine::drawLine(0, frame, 200, frame);
        });
        std::vector<Rgb> pixels;
        for (int y = 0; y < 100; y += 2)
            for (int x = 0; x < 200; x += 2)
                pixels.push_back(h.pixel(x, y));
        frames.push_back(std::move(pixels));
    }
    return frames;
}

TEST(KeptDrawing, AKeptBackdropShowsEveryFrameAsDrawingItAfreshWould) {
    const auto kept = framesOf(true), fresh = framesOf(false);
    ASSERT_EQ(kept.size(), fresh.size());
    for (size_t frame = 0; frame < kept.size(); ++frame)
        EXPECT_EQ(kept[frame], fresh[frame]) << "frame " << frame;
    EXPECT_NE(fresh[6], fresh[4]) << "the sprite's move shows";
    EXPECT_NE(fresh[15], fresh[13]) << "the colour's change shows";
}

TEST(KeptDrawing, UpdatesInsideAKeptBlockRunEveryFrame) {
    sqtest::Harness h;
    Backdrop backdrop;
    int updates = 0;
    h.runFrames(10, [&] {
        engine::drawKept([&] {
            ++updates;
            backdrop.draw(0);
        });
    });
    EXPECT_EQ(updates, 10);
}

} // namespace
