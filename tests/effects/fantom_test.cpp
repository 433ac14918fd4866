/*
 * Tests cell animations against a fake board cell. CreateFantomAppear and CreateFantomVanish
 * attach an animation to the cell through setFantom. UpdateFantoms advances each animation in the
 * shared fantoms() list and copies its cell's position, and DrawFantoms draws the cell's layers
 * with the animation's scale, alpha and rotation. Each test starts from an empty list and a cell
 * at (200, 200) with a red base and a blue chest. Progress is stepped by update count, and the
 * clock is moved only to cross a start delay.
 */
#include "effects_fixture.h"

#include "effects/fantom.h"
#include "engine/draw.h"
#include "engine/maths.h"

namespace {

using sqtest::Rgb;

// A board cell as a cell animation sees it: a red 20 x 20 cell under a blue 10 x 10 chest.
class FakeCell : public TFantomCell {
  public:
    // Position handed to the animation on each update; tests move it to check that the animation
    // follows.
    float x = 200, y = 200;
    FantomPtr fantom;
    // Four layer slots; SetUp fills the first and last and leaves the middle two empty.
    std::array<engine::ImagePtr, 4> layers;

    void fantomPosition(float& outX, float& outY) const override {
        outX = x;
        outY = y;
    }
    std::array<engine::ImagePtr, 4> fantomLayers() const override { return layers; }
    void setFantom(const FantomPtr& f) override { fantom = f; }
};

class FantomTest : public EffectsTest {
  protected:
    void SetUp() override {
        EffectsTest::SetUp();
        fantoms().clear();
        cell = std::make_shared<FakeCell>();
        auto base = sqtest::solidImage(20, 20, 0xffff0000u);
        auto chest = sqtest::solidImage(10, 10, 0xff0000ffu);
        // Mid handles centre both layers on the cell position, so the 20 x 20 base spans 190 to
        // 209 and the chest 195 to 204.
        engine::midHandleImage(base);
        engine::midHandleImage(chest);
        cell->layers = {base, nullptr, nullptr, chest};
    }
    void TearDown() override {
        fantoms().clear();
        EffectsTest::TearDown();
    }
    void updates(int n) {
        for (int i = 0; i < n; ++i)
            UpdateFantoms();
    }
    std::shared_ptr<FakeCell> cell;
};

TEST_F(FantomTest, AppearWaitsInvisibleThenSpinsInAndHandsTheCellBack) {
    // Creation gives the animation to the cell at once, before its 100 ms delay has passed.
    auto fantom = CreateFantomAppear(cell, 100);
    EXPECT_EQ(cell->fantom, fantom);
    EXPECT_FALSE(AllFantomsFinished());
    drawFrameAt(1099, [] {
        UpdateFantoms();
        DrawFantoms();
    });
    EXPECT_EQ(fantom->per, 0);
    EXPECT_EQ(pixel(200, 200), Rgb(0, 0, 0)) << "the cell stays invisible until it starts";

    setClock(1100);
    // Ten steps of 0.05 reach half progress, where scale is sin(45 deg) and rotation is 360 times
    // that.
    updates(10);
    EXPECT_NEAR(fantom->scale, engine::sinDeg(45), 1e-4);
    EXPECT_NEAR(fantom->rotation, 360 * engine::sinDeg(45), 1e-2);
    // After 19 steps the animation is still in the list.
    updates(9);
    EXPECT_TRUE(fantoms().contains(fantom));
    updates(1); // the 20th step
    EXPECT_EQ(fantom->per, 1.0f);
    EXPECT_EQ(fantom->scale, 1.0f);
    EXPECT_FALSE(fantoms().contains(fantom));
    EXPECT_EQ(cell->fantom, nullptr) << "the cell draws itself again";
    EXPECT_TRUE(AllFantomsFinished());
}

TEST_F(FantomTest, VanishIsDrawnWholeUntilItStartsAndKeepsTheCellHidden) {
    auto fantom = CreateFantomVanish(cell, 500);
    // A vanish begins whole: full scale, full alpha and no rotation.
    EXPECT_TRUE(fantom->scale == 1 && fantom->alpha == 1 && fantom->rotation == 0);
    drawFrameAt(1200, [] {
        UpdateFantoms();
        DrawFantoms();
    });
    EXPECT_EQ(pixel(200, 200), Rgb(0, 0, 255)) << "chest over the cell";
    // Mid handles place the chest at 195 to 204 and the base at 190 to 209, so 193 shows only the
    // base and 211 is outside both.
    EXPECT_EQ(pixel(193, 193), Rgb(255, 0, 0));
    EXPECT_EQ(pixel(211, 200), Rgb(0, 0, 0));

    setClock(1500);
    // Vanish advances 0.02 per step: 25 steps give half progress and alpha 1 - sin(45 deg).
    updates(25);
    EXPECT_NEAR(fantom->alpha, 1 - engine::sinDeg(45), 1e-3);
    EXPECT_NEAR(fantom->rotation, 1 - 360 * engine::sinDeg(45), 1e-2);
    // 26 more steps make 51, the step on which single-precision progress reaches 1 and the
    // animation leaves the list.
    updates(26);
    EXPECT_EQ(fantom->per, 1.0f);
    EXPECT_FALSE(fantoms().contains(fantom));
    EXPECT_EQ(cell->fantom, fantom) << "the finished, invisible animation keeps hiding the cell";
}

TEST_F(FantomTest, AllFinishedWaitsForTheLastAnimation) {
    EXPECT_TRUE(AllFantomsFinished()) << "none at all";
    auto other = std::make_shared<FakeCell>();
    // The first vanish starts at once and is done after 51 steps. The second waits until 1300 and
    // then needs 51 steps of its own, so 50 are not enough.
    CreateFantomVanish(cell, 0);
    CreateFantomVanish(other, 300);
    updates(51);
    EXPECT_FALSE(AllFantomsFinished());
    setClock(1300);
    updates(50);
    EXPECT_FALSE(AllFantomsFinished());
    updates(1);
    EXPECT_TRUE(AllFantomsFinished());
}

TEST_F(FantomTest, TheAnimationFollowsItsCellAndForgetsADroppedOne) {
    // The long delay keeps the animation waiting, yet an update still copies the cell's position.
    auto fantom = CreateFantomAppear(cell, 1000);
    cell->x = 250;
    cell->y = 260;
    UpdateFantoms();
    EXPECT_EQ(fantom->x, 250);
    EXPECT_EQ(fantom->y, 260);
    // With the test's own references to the cell and the animation dropped, the next update
    // empties the list.
    cell.reset();
    fantom.reset();
    UpdateFantoms();
    EXPECT_TRUE(fantoms().empty());
    EXPECT_TRUE(AllFantomsFinished());
}

TEST_F(FantomTest, TheBorderStateMatchesTheAnimation) {
    auto fantom = CreateFantomVanish(cell, 0);
    updates(25);
    engine::setBlend(engine::BLEND_LIGHT);
    // Border drawing sets scale, alpha and rotation to the animation's values and replaces the
    // light blend set just before with alpha blend.
    DrawFantomBorders();
    EXPECT_NEAR(engine::getScaleX(), fantom->scale, 1e-6);
    EXPECT_NEAR(engine::getAlpha(), fantom->alpha, 1e-6);
    EXPECT_NEAR(engine::getRotation(), fantom->rotation, 1e-4);
    EXPECT_EQ(engine::getBlend(), engine::BLEND_ALPHA);
}

} // namespace
