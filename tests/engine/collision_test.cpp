/*
 * Tests the engine's collision layer. writeImageCollision stamps an image into the layer at a
 * position, under the current rotation, scale and handle. imageCollides then reports whether
 * another image's opaque pixels overlap anything stamped there. The fixture's SetUp empties the
 * layer, so every test starts from nothing.
 */
#include <gtest/gtest.h>

#include "engine/draw.h"
#include "engine/pixmap.h"
#include "support/harness.h"
#include "support/pictures.h"

namespace {

// A 20 x 20 disc: its corners are transparent.
engine::ImagePtr disc() {
    return sqtest::makeImage(20, 20, [](int x, int y) {
        // dx and dy are the pixel centre's offsets from the disc centre (10, 10), doubled. Pixel
        // (0, 0) gives 361 + 361 = 722 > 400, so it is transparent; pixel (10, 0) gives 1 + 361 =
        // 362, so it is opaque.
        int dx = 2 * x + 1 - 20, dy = 2 * y + 1 - 20;
        return dx * dx + dy * dy <= 400 ? 0xffffffffu : 0x00ffffffu;
    });
}

struct CollisionTest : ::testing::Test {
    sqtest::Harness h{sqtest::Harness::Options{.openAudio = false}};
    // A single opaque pixel, used as a point probe.
    engine::ImagePtr point = sqtest::solidImage(1, 1, 0xff000000u, engine::IMG_FILTERED);
    void SetUp() override { engine::resetCollisions(); }
};

TEST_F(CollisionTest, TransparentCornersNeverCollide) {
    engine::writeImageCollision(disc(), 100, 100);
    struct Case {
        double x, y;
        bool hit;
    } cases[] = {{110, 110, true},  {101, 101, false}, {118, 101, false}, {101, 118, false},
                 {118, 118, false}, {110, 101, true},  {99, 110, false},  {121, 110, false}};
    // (101, 101) is disc pixel (1, 1): 289 + 289 = 578 > 400, so it misses. (110, 101) is pixel
    // (10, 1): 1 + 289 = 290, so it hits. (99, 110) and (121, 110) lie outside the 20 x 20 square.
    for (const auto& c : cases)
        EXPECT_EQ(engine::imageCollides(point, c.x, c.y), c.hit) << c.x << ", " << c.y;
}

TEST_F(CollisionTest, TransparentPixelsOfTheTestedImageNeverCollide) {
    engine::writeImageCollision(sqtest::solidImage(50, 50, 0xffffffffu), 0, 0);
    // A fully transparent image lying wholly over the opaque block still misses.
    EXPECT_FALSE(engine::imageCollides(sqtest::solidImage(10, 10, 0x00ffffffu), 10, 10));
    EXPECT_TRUE(engine::imageCollides(disc(), 40, 40));
    EXPECT_FALSE(engine::imageCollides(disc(), 48, 48)); // only its transparent corner overlaps
}

TEST_F(CollisionTest, RotationAndScaleOfTheWrittenImageCount) {
    auto bar = sqtest::solidImage(40, 4, 0xffffffffu);
    // The handle (0, 2) sits at the bar's left end, mid-thickness. Turned 90 degrees, the 40-pixel
    // length runs down from y 100, so (100, 130) hits, while (130, 100) and (100, 150), past the
    // end, miss.
    engine::setImageHandle(bar, 0, 2);
    engine::setRotation(90);
    engine::writeImageCollision(bar, 100, 100);
    engine::setRotation(0);
    EXPECT_TRUE(engine::imageCollides(point, 100, 130));
    EXPECT_FALSE(engine::imageCollides(point, 130, 100));
    EXPECT_FALSE(engine::imageCollides(point, 100, 150));

    engine::resetCollisions();
    // At scale 2 the bar is 80 x 8 with its handle at (0, 4), covering x 100..179 and y 96..103:
    // (170, 101) hits, and (170, 110) misses.
    engine::setScale(2, 2);
    engine::writeImageCollision(bar, 100, 100);
    engine::setScale(1, 1);
    EXPECT_TRUE(engine::imageCollides(point, 170, 101));
    EXPECT_FALSE(engine::imageCollides(point, 170, 110));
}

TEST_F(CollisionTest, ResetEmptiesTheLayer) {
    engine::writeImageCollision(disc(), 0, 0);
    EXPECT_TRUE(engine::imageCollides(point, 10, 10));
    engine::resetCollisions();
    EXPECT_FALSE(engine::imageCollides(point, 10, 10));
    // A null image never collides.
    EXPECT_FALSE(engine::imageCollides(nullptr, 10, 10));
}

} // namespace
