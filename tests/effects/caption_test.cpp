/*
 * Checks caption animations through their public fields. Each test creates a caption with
 * CreateCaption, steps it with repeated update() calls and compares the phase count, progress,
 * scales, alpha, rotation and position against values worked out from sine easing. Drawing checks
 * run one harness frame with the clock held at a chosen moment, then read pixels of the 40 x 20
 * white caption pictures the fixture writes. captionList() is shared global state, so tests clear
 * it between iterations and before counting members.
 */
#include "effects_fixture.h"

#include <cmath>

#include "engine/draw.h"
#include "engine/maths.h"

namespace {

using sqtest::Rgb;
using CaptionTest = EffectsTest;

// Progress kept in single precision reaches 1 on these steps: 0.02 per frame on the 51st,
// 0.025 on the 41st, 0.005 on the 201st and 0.05 on the 20th.
constexpr int steps002 = 51, steps0025 = 41, steps0005 = 201, steps005 = 20;

// Narrows the engine's degree sine to float, so expected values match the single-precision fields
// they are compared with.
float sinD(double degrees) {
    return static_cast<float>(engine::sinDeg(degrees));
}

// Calls update exactly n times without touching the clock, so progress here depends only on the
// per-call step and frameDelta.
void updates(const CaptionPtr& caption, int n) {
    for (int i = 0; i < n; ++i)
        caption->update();
}

// One expected snapshot: caption type, number of updates since creation, and the phase counter,
// progress, scales, alpha, rotation and upward drift expected after them.
struct KeyFrame {
    int typ;
    int updates;
    int count;
    float p, sx, sy, a, rot, dy; // dy: how far it drifted up from y = 400
};

TEST_F(CaptionTest, EachAnimationPassesItsKeyFrames) {
    const float h = sinD(45); // sin(90 x 0.5)
    // Rows of one type are in update order. The dy column is updates times a per-type speed: 25
    // updates of the short notice at 0.2 drift 5 pixels, while combo praise never drifts.
    const KeyFrame frames[] = {
        // start: grow in turning, hold, shrink away turning
        {0, 25, 0, 0.5f, h, h, h, 360 * h, 25 * 0.25f},
        {0, steps002, 1, 0, 1, 1, 1, 360, steps002 * 0.25f},
        {0, steps002 + 10, 1, 0.2f, 1, 1, 1, 0, (steps002 + 10) * 0.25f},
        {0, 2 * steps002, 2, 0, 1, 1, 1, 0, 2 * steps002 * 0.25f},
        {0, 2 * steps002 + 25, 2, 0.5f, 1 - h, 1 - h, h, 360 * h, (2 * steps002 + 25) * 0.25f},
        {0, 3 * steps002, 2, 1, 0, 0, 0, 360, 3 * steps002 * 0.25f},
        // short notice
        {2, 25, 0, 0.5f, 1, 1, 1 - h, 0, 25 * 0.2f},
        {2, steps002, 0, 1, 1, 1, 0, 0, steps002 * 0.2f},
        // slow notice
        {3, 100, 0, 0.5f, 1, 1, 1 - h, 0, 100 * 0.1f},
        {3, steps0005, 0, 1, 1, 1, 0, 0, steps0005 * 0.1f},
        // combo praise: upside down to upright, then swell while fading
        {4, 10, 0, 0.5f, 0.5f + 0.5f * std::fabs(sinD(135)), h, h, -180 + 180 * h, 0},
        {4, steps005, 1, 0, 1, 1, 1, 0, 0},
        {4, steps005 + 25, 1, 0.5f, 1 + 0.2f * h, 1 + 0.2f * h, h, 0, 0},
        {4, steps005 + steps002, 2, 0, 1.2f, 1.2f, 0, 0, 0},
    };
    // Every row starts from a fresh caption at (512, 400) with no delay, so rows do not depend on
    // each other.
    for (const auto& f : frames) {
        SCOPED_TRACE(::testing::Message() << "type " << f.typ << " after " << f.updates << " updates");
        auto caption = CreateCaption(2, 512, 400, f.typ, 0);
        ASSERT_NE(caption, nullptr);
        updates(caption, f.updates);
        EXPECT_EQ(caption->count, f.count);
        EXPECT_NEAR(caption->p, f.p, 1e-4);
        EXPECT_NEAR(caption->sx, f.sx, 1e-4);
        EXPECT_NEAR(caption->sy, f.sy, 1e-4);
        EXPECT_NEAR(caption->a, f.a, 1e-4);
        // Rotation gets a looser tolerance because it is progress scaled by 360, which magnifies
        // single-precision error.
        EXPECT_NEAR(caption->rot, f.rot, 1e-2);
        EXPECT_NEAR(400 - caption->y, f.dy, 1e-2);
        // No type ever moves the caption sideways.
        EXPECT_EQ(caption->x, 512);
        // Empties the shared list so notices made by this row do not pile up across rows.
        captionList().clear();
    }
}

TEST_F(CaptionTest, VictoryWobblesThenGlidesUpToRestAtHalfSize) {
    auto caption = CreateCaption(1, 512, 400, TCaption::END, 0);
    updates(caption, steps002);
    EXPECT_EQ(caption->count, 1);
    // After the grow phase it has drifted 0.25 per update: 400 - 51 x 0.25 = 387.25, and startY
    // keeps that value truncated to 387.
    const float afterGrow = 400 - steps002 * 0.25f;
    EXPECT_NEAR(caption->y, afterGrow, 1e-3);
    EXPECT_EQ(caption->startY, static_cast<int>(afterGrow));

    updates(caption, 10); // a quarter of the wobble
    // A quarter into the wobble the rotation is at -10 degrees while the scale stays at 1.
    EXPECT_NEAR(caption->rot, -10, 1e-3);
    EXPECT_EQ(caption->sx, 1);
    // Finishing the 41 wobble steps of 0.025 moves to phase 2 with progress back at 0, and the
    // caption has not yet ended.
    updates(caption, steps0025 - 10);
    EXPECT_EQ(caption->count, 2);
    EXPECT_EQ(caption->p, 0);
    EXPECT_FALSE(caption->isEnd());

    const float startY = static_cast<float>(caption->startY);
    updates(caption, 25);
    const float h = sinD(45);
    // Halfway through the glide, y has covered sin(45 deg) of the way from startY to 200, and the
    // scale has eased the same fraction from 1 toward 0.5.
    EXPECT_NEAR(caption->y, 200 + (startY - 200) * (1 - h), 1e-3);
    EXPECT_NEAR(caption->sx, 0.5f + 0.5f * h, 1e-4);
    EXPECT_NEAR(caption->rot, 360 * h, 1e-2);
    EXPECT_EQ(caption->a, 1);

    updates(caption, steps002 - 25);
    EXPECT_TRUE(caption->isEnd());
    // Once ended, further updates keep it parked at y 200, half size and full alpha rather than
    // fading or moving it.
    for (int rest = 0; rest < 100; ++rest) {
        caption->update();
        ASSERT_TRUE(caption->isEnd());
        ASSERT_EQ(caption->y, 200);
        ASSERT_EQ(caption->sx, 0.5f);
        ASSERT_EQ(caption->a, 1);
    }
    // Still drawn where it rests for as long as its owner draws it: 40 x 20 at half size.
    drawFrameAt(engine::millisecs(), [&] {
        // Rotation is zeroed on both the engine and the caption so the block is axis-aligned for
        // the pixel checks.
        engine::setRotation(0);
        caption->rot = 0;
        caption->draw();
    });
    // At half size the block spans 20 x 10 around (512, 200), so 12 pixels to the right is outside
    // it and the old spot at 400 is empty.
    EXPECT_EQ(pixel(512, 200), Rgb(255, 255, 255));
    EXPECT_EQ(pixel(512 + 12, 200), Rgb(0, 0, 0));
    EXPECT_EQ(pixel(512, 400), Rgb(0, 0, 0));
}

TEST_F(CaptionTest, ACaptionWaitsForItsDelay) {
    for (int typ = 0; typ <= 4; ++typ) {
        SCOPED_TRACE(typ);
        setClock(1000);
        auto caption = CreateCaption(0, 300, 300, typ, 500);
        ASSERT_NE(caption, nullptr);
        // Start time is the clock at creation plus the delay: 1000 + 500.
        EXPECT_EQ(caption->startTime, 1500);
        // Alpha and scale are forced visible, so an empty pixel proves that the delay held drawing
        // back rather than a transparent or zero-size caption.
        caption->a = 1;
        caption->sx = caption->sy = 1;
        drawFrameAt(1499, [&] {
            caption->update();
            caption->draw();
        });
        // At 1499, one millisecond early, update leaves progress and position untouched.
        EXPECT_EQ(caption->p, 0);
        EXPECT_EQ(caption->y, 300);
        EXPECT_EQ(pixel(300, 300), Rgb(0, 0, 0)) << "not drawn before its start";
        setClock(1500);
        caption->update();
        EXPECT_GT(caption->p, 0);
        captionList().clear();
    }
}

TEST_F(CaptionTest, NoticesJoinTheListAndLeaveWhenDoneOwnedOnesNever) {
    // Passes each notice type lives: 51 for the short notice, 201 for the slow one and 20 + 51 for
    // the two phases of combo praise. Types 0 and 1 never join the list, so their entries are
    // unused.
    const int lengths[] = {0, 0, steps002, steps0005, steps005 + steps002};
    for (int typ = 0; typ <= 4; ++typ) {
        SCOPED_TRACE(typ);
        captionList().clear();
        auto caption = CreateCaption(5, 100, 100, typ, 0);
        const bool notice = typ >= 2;
        EXPECT_EQ(captionList().contains(caption), notice);
        if (!notice) continue;
        // One pass fewer than the lifetime, so the single pass below is the one that removes the
        // notice.
        for (int i = 0; i < lengths[typ] - 1; ++i)
            UpdateDrawCaptions();
        EXPECT_EQ(captionList().count(), 1) << "one step before its end";
        UpdateDrawCaptions();
        EXPECT_EQ(captionList().count(), 0);
    }
    captionList().clear();
    // An unrecognised type still yields a caption but is kept off the list.
    EXPECT_NE(CreateCaption(5, 100, 100, 7, 0), nullptr);
    EXPECT_EQ(captionList().count(), 0) << "an unknown type would never leave the list";
}

TEST_F(CaptionTest, ImageNumbersWithoutAPictureSlotMakeNoCaption) {
    // Numbers 4, -1 and 10 make no caption and add nothing to the list; a log line names image 4,
    // while each of the other nine numbers from 0 to 9 resolves to a picture.
    for (int number : {4, -1, 10})
        EXPECT_EQ(CreateCaption(number, 512, 384, TCaption::INFO, 0), nullptr) << number;
    EXPECT_EQ(captionList().count(), 0);
    EXPECT_TRUE(harness->logContains("Caption image 4"));
    for (int number : {0, 1, 2, 3, 5, 6, 7, 8, 9})
        EXPECT_NE(TCaption::image(number), nullptr) << number;
}

TEST_F(CaptionTest, TheFrameFactorScalesEverySpeed) {
    // With frameDelta 2, ten updates give the slow notice 10 x 0.005 x 2 = 0.1 progress and 10 x
    // 0.1 x 2 = 2 pixels of drift, and the start caption 10 x 0.02 x 2 = 0.4 and 10 x 0.25 x 2 =
    // 5.
    frameDelta = 2.0f;
    auto info = CreateCaption(3, 512, 400, TCaption::INFO2, 0);
    auto start = CreateCaption(0, 512, 400, TCaption::START, 0);
    updates(info, 10);
    updates(start, 10);
    EXPECT_NEAR(info->p, 0.1f, 1e-5);
    EXPECT_NEAR(400 - info->y, 2.0f, 1e-3);
    EXPECT_NEAR(start->p, 0.4f, 1e-5);
    EXPECT_NEAR(400 - start->y, 5.0f, 1e-3);
}

TEST_F(CaptionTest, DrawingCentresTheLocalisedPictureWithTheCaptionsState) {
    auto caption = CreateCaption(3, 200, 300, TCaption::INFO, 0);
    // With sx 2 the 40 x 20 picture covers 80 x 20 centred on (200, 300), so offsets of 38 and 9
    // fall inside it and offsets of 42 and 11 fall outside.
    caption->sx = 2;
    caption->sy = 1;
    caption->a = 1;
    caption->rot = 0;
    engine::setColor(10, 20, 30);
    engine::setBlend(engine::BLEND_LIGHT);
    drawFrameAt(1000, [&] { caption->draw(); });
    // Drawing replaces the colour and blend set beforehand with full green and alpha blend, but it
    // does not reset the x scale.
    EXPECT_EQ(engine::getBlend(), engine::BLEND_ALPHA);
    EXPECT_EQ(engine::colorGreen(), 255);
    EXPECT_EQ(engine::getScaleX(), 2.0) << "left as set";
    EXPECT_EQ(pixel(200 - 38, 300 - 9), Rgb(255, 255, 255));
    EXPECT_EQ(pixel(200 + 38, 300 + 9), Rgb(255, 255, 255));
    EXPECT_EQ(pixel(200 + 42, 300), Rgb(0, 0, 0));
    EXPECT_EQ(pixel(200, 300 + 11), Rgb(0, 0, 0));
}

} // namespace
