/*
 * Tests that a frame identical to the one on screen is not presented again, while it still counts
 * as a frame. A fixed Scene is drawn every frame, and framesPresented is compared before and after
 * runs of frames. Changing any one property must present exactly one frame and then rest. Input
 * and the virtual clock keep working during rest, and an exposure event forces one present.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/clock.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "support/harness.h"
#include "support/pictures.h"

namespace {

// A small scene every case starts from: a picture, a rectangle, a line and a text.
struct Scene {
    // Packed ARGB: the left 20 columns are opaque red and the rest half-transparent blue.
    static unsigned int halves(int x, int) { return x < 20 ? 0xffff0000u : 0x800000ffu; }
    engine::ImagePtr picture = sqtest::makeImage(40, 30, halves);
    // Same pixels as picture but a separate image, so only identity can tell the two apart.
    engine::ImagePtr twin = sqtest::makeImage(40, 30, halves);
    double pictureX = 100;
    engine::ImagePtr shownPicture = picture;
    int rectRed = 200;
    double alpha = 1.0;
    std::string text = "Sunstone";
    // Narrowing this clips the drawing; draw resets the full viewport at its end so the next frame
    // starts alike.
    int viewportWidth = 1024;

    void draw() const {
        engine::setPlainDrawing();
        engine::setViewport(0, 0, viewportWidth, 768);
        engine::setAlpha(alpha);
        engine::drawImage(shownPicture, pictureX, 200);
        engine::setAlpha(1);
        engine::setColor(rectRed, 40, 40);
        engine::drawRect(300, 300, 50, 20);
        engine::drawLine(10, 10, 90, 60);
        engine::setColor(255, 255, 255);
        engine::drawText(text, 500, 400);
        engine::setViewport(0, 0, 1024, 768);
    }
};

// Draws the scene for the given number of frames and returns the engine's running total of
// presented frames.
long presentedAfter(sqtest::Harness& h, int frames, const Scene& scene) {
    h.runFrames(frames, [&] { scene.draw(); });
    return engine::framesPresented();
}

TEST(FrameRest, AFrameTheSameAsTheOneShownIsNotPresented) {
    sqtest::Harness h;
    Scene scene;
    // The first frames also take the window events of its opening, which ask for a picture.
    const long first = presentedAfter(h, 3, scene);
    // frameNumber counts every frame, presented or not, unlike framesPresented.
    const long frameBefore = engine::frameNumber();
    EXPECT_EQ(presentedAfter(h, 30, scene), first);
    EXPECT_EQ(engine::frameNumber(), frameBefore + 30) << "unchanged frames still count as frames";
    // The window surface still holds the scene: the red half of the picture.
    EXPECT_EQ(h.pixel(110, 210), sqtest::Rgb(255, 0, 0));
}

TEST(FrameRest, AnyChangeOnTheFrameIsPresented) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
    } cases[] = {
        {"picture moved by a pixel", [](Scene& s) { s.pictureX += 1; }},
        {"picture moved by half a pixel", [](Scene& s) { s.pictureX += 0.5; }},
        {"another picture of the same pixels", [](Scene& s) { s.shownPicture = s.twin; }},
        {"a new text", [](Scene& s) { s.text = "Sunstones"; }},
        {"a rectangle's colour", [](Scene& s) { s.rectRed = 201; }},
        {"a picture's alpha", [](Scene& s) { s.alpha = 0.999; }},
        {"the clipping", [](Scene& s) { s.viewportWidth = 1000; }},
    };
    // Each case gets a fresh harness and scene, so shown is counted from the same start.
    for (const Case& c : cases) {
        sqtest::Harness h;
        Scene scene;
        const long shown = presentedAfter(h, 3, scene);
        c.change(scene);
        // A change presents exactly one frame, and five unchanged frames after it add none.
        EXPECT_EQ(presentedAfter(h, 1, scene), shown + 1) << c.what;
        EXPECT_EQ(presentedAfter(h, 5, scene), shown + 1) << c.what << ", then still again";
    }
}

TEST(FrameRest, InputIsReadWhileFramesAreNotPresented) {
    sqtest::Harness h;
    Scene scene;
    const long shown = presentedAfter(h, 20, scene);
    // Input injected during rest is still read by the poll in the next frame.
    engine::injectKey('S', true);
    engine::injectMouseMove(321, 123);
    h.runFrames(1, [&] { scene.draw(); });
    EXPECT_EQ(engine::keyHit('S'), 1);
    EXPECT_EQ(engine::mouseX(), 321);
    EXPECT_EQ(engine::framesPresented(), shown) << "the input itself changed nothing on the frame";
}

TEST(FrameRest, AnUncoveredWindowGetsItsPictureAgain) {
    sqtest::Harness h;
    Scene scene;
    const long shown = presentedAfter(h, 5, scene);
    // Exposure forces one present of an unchanged scene, then rest resumes.
    engine::injectExposure();
    EXPECT_EQ(presentedAfter(h, 1, scene), shown + 1);
    EXPECT_EQ(presentedAfter(h, 5, scene), shown + 1);
}

TEST(FrameRest, TheVirtualClockKeepsItsPaceAtRest) {
    sqtest::Harness h;
    Scene scene;
    h.runFrames(2, [&] { scene.draw(); });
    const int before = engine::millisecs();
    h.runFrames(60, [&] { scene.draw(); });
    // Sixty frames make 1000 ms, about 16.67 ms each; the tolerance of 1 allows for
    // whole-millisecond rounding.
    EXPECT_NEAR(engine::millisecs() - before, 1000, 1);
}

} // namespace
