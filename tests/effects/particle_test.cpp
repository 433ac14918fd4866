/*
 * Tests the core particle. CreateParticle fills a TParticle and adds it to a list. update turns
 * the time since the particle's first update into lifePer and derives from it the position on a
 * quadratic curve, alpha, scale and rotation. UpdateDrawParticles updates and draws a list's
 * members, drops the dead ones and then resets the engine's draw state. The default list is global
 * and is the one pauseAll and resumeAll shift. Tests move the virtual clock between updates to
 * place a particle at an exact point of its life.
 */
#include "effects_fixture.h"

#include "engine/draw.h"

namespace {

using sqtest::Rgb;

const TRGB red{200, 0, 0};

// A still particle of kind 0 at (x, y) in the default list.
ParticlePtr still(float x, float y, int delay, int life, float startA = 1, float endA = 1) {
    // Start, end and control points all at (x, y), constant scale 1 and no spin, so the particle
    // stays put as a red square.
    return CreateParticle(0, x, y, x, y, x, y, red, startA, endA, 1, 1, 0, 0, engine::BLEND_LIGHT, delay,
                          life);
}

using ParticleTest = EffectsTest;

TEST_F(ParticleTest, RefusedCreationsMakeNothing) {
    struct Case {
        int kind;
        float x, y;
        const char* why;
    } cases[] = {
        {27, 10, 10, "slot 27 has no picture"}, {29, 10, 10, "slot 29 has no picture"},
        {30, 10, 10, "beyond the table"},       {-1, 10, 10, "below the table"},
        {14, 10, 10, "rain.png is missing"},    {0, 0, 0, "start exactly at (0, 0)"},
    };
    for (const auto& c : cases) {
        // Kinds without a picture, kinds outside the table and a start exactly at (0, 0) all
        // return null and add nothing.
        EXPECT_EQ(CreateParticle(c.kind, c.x, c.y, 50, 50, 20, 20, red, 1, 0, 1, 1, 0, 0, engine::BLEND_LIGHT,
                                 0, 100),
                  nullptr)
            << c.why;
    }
    EXPECT_EQ(defaultParticles()->count(), 0);
    EXPECT_NE(still(0, 5, 0, 100), nullptr) << "only both coordinates at 0 are refused";
    EXPECT_EQ(defaultParticles()->count(), 1);
}

TEST_F(ParticleTest, CreationFillsTheFieldsAndJoinsTheGivenList) {
    auto own = std::make_shared<ParticleList>();
    // Arguments are kind, start, end, control, colour, then start and end values for alpha, scale
    // and rotation, blend, delay, life and an optional list; the checks below confirm where each
    // lands.
    auto p = CreateParticle(3, 10, 20, 30, 40, 50, 60, TRGB{1, 2, 3}, 0.25f, 0.75f, 0.5f, 2.0f, 15, 90,
                            engine::BLEND_ALPHA, 300, 700, own);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(own->count(), 1);
    EXPECT_EQ(defaultParticles()->count(), 0);
    EXPECT_EQ(p->n, 3);
    // Start time is the clock plus the delay, 1000 + 300; bornTime stays 0 until the first update
    // at or after the start.
    EXPECT_EQ(p->startTime, 1300);
    EXPECT_EQ(p->bornTime, 0);
    EXPECT_EQ(p->lifeTime, 700);
    EXPECT_EQ(p->blend, engine::BLEND_ALPHA);
    EXPECT_FLOAT_EQ(p->startA, 0.25f);
    EXPECT_FLOAT_EQ(p->a, 0.25f);
    EXPECT_FLOAT_EQ(p->da, 0.75f);
    EXPECT_FLOAT_EQ(p->s, 0.5f);
    EXPECT_FLOAT_EQ(p->ds, 2.0f);
    EXPECT_FLOAT_EQ(p->r, 15);
    EXPECT_FLOAT_EQ(p->dr, 90);
    EXPECT_FLOAT_EQ(p->sx, 1.0f);
    EXPECT_FLOAT_EQ(p->mx, 50);
    EXPECT_FLOAT_EQ(p->y2, 40);
    EXPECT_EQ(p->toMap, 0);
    EXPECT_FLOAT_EQ(p->deadAlpha, 0);
    EXPECT_EQ(p->list.lock(), own);
}

TEST_F(ParticleTest, ADelayedParticleWaitsAndCountsItsLifeFromItsFirstUpdate) {
    auto p = CreateParticle(0, 100, 100, 300, 100, 200, 100, red, 1, 0, 1, 1, 0, 0, engine::BLEND_LIGHT, 200,
                            1000);
    // At 1199, one millisecond before its start, the particle neither moves nor draws.
    drawFrameAt(1199, [] { UpdateDrawParticles(); });
    EXPECT_EQ(p->bornTime, 0);
    EXPECT_FLOAT_EQ(p->x, 100);
    EXPECT_EQ(pixel(100, 100), Rgb(0, 0, 0)) << "not drawn before its start";

    // First update well after the start: the life begins there, not at creation or start.
    drawFrameAt(1500, [] { UpdateDrawParticles(); });
    EXPECT_EQ(p->bornTime, 1500);
    EXPECT_FLOAT_EQ(p->lifePer, 0);
    EXPECT_TRUE(pixel(100, 100).near(Rgb(200, 0, 0))) << pixel(100, 100);

    // Half of the 1000 ms life after birth at 1500. The control point is the midpoint of the path,
    // so the curve is straight: x is halfway from 100 to 300 and alpha halfway from 1 to 0.
    setClock(2000);
    UpdateDrawParticles();
    EXPECT_FLOAT_EQ(p->lifePer, 0.5f);
    EXPECT_FLOAT_EQ(p->x, 200);
    EXPECT_FLOAT_EQ(p->a, 0.5f);
}

TEST_F(ParticleTest, LifeEndsStrictlyAfterItsLengthAndTheLastPassStillDraws) {
    auto p = still(100, 100, 0, 100);
    setClock(1000);
    UpdateDrawParticles();
    setClock(1100);
    UpdateDrawParticles();
    EXPECT_EQ(defaultParticles()->count(), 1) << "elapsed equal to the life is not over yet";
    EXPECT_FLOAT_EQ(p->lifePer, 1.0f);
    // 101 ms is past the 100 ms life, so this pass removes the particle.
    drawFrameAt(1101, [] { UpdateDrawParticles(); });
    EXPECT_EQ(defaultParticles()->count(), 0);
    EXPECT_TRUE(pixel(100, 100).near(Rgb(200, 0, 0))) << "drawn in the pass in which it dies";
    EXPECT_FLOAT_EQ(p->lifePer, 1.0f) << "capped at 1";
}

TEST_F(ParticleTest, AlphaScaleAndRotationFollowTheLife) {
    // With deadAlpha 0, alpha runs straight from the start value to the end value. With deadAlpha
    // d above 0, alpha rises from 0 to d at half life and falls back to 0, ignoring the end alpha:
    // d 0.5 at 250 ms gives 0.25.
    struct Case {
        float deadAlpha, startA, endA;
        int elapsed;
        float alpha;
    } cases[] = {
        {0, 1, 0, 250, 0.75f},   {0, 0.2f, 1, 500, 0.6f}, {1, 0, 0, 250, 0.5f},
        {1, 0, 0, 500, 1.0f},    {1, 0, 0, 750, 0.5f},    {1, 0, 0, 1000, 0.0f},
        {1, 0, 0.9f, 750, 0.5f}, {0.5f, 0, 0, 500, 0.5f}, {0.5f, 0, 0, 250, 0.25f},
    };
    for (const auto& c : cases) {
        ClearParticles();
        setClock(1000);
        auto p = CreateParticle(0, 10, 10, 10, 10, 10, 10, red, c.startA, c.endA, 0.5f, 2.5f, 30, -90,
                                engine::BLEND_LIGHT, 0, 1000);
        p->deadAlpha = c.deadAlpha;
        // The first update at 1000 fixes the birth time, so the second update measures elapsed
        // time from it.
        p->update();
        setClock(1000 + c.elapsed);
        p->update();
        const float t = c.elapsed / 1000.0f;
        EXPECT_NEAR(p->a, c.alpha, 1e-5) << "deadAlpha " << c.deadAlpha << " at " << c.elapsed;
        // Scale runs linearly from 0.5 to 2.5 and rotation from 30 to -90 over the life.
        EXPECT_NEAR(p->s, 0.5f + 2.0f * t, 1e-5);
        EXPECT_NEAR(p->r, 30 - 120 * t, 1e-4);
    }
}

TEST_F(ParticleTest, PositionFollowsTheQuadraticCurve) {
    struct Case {
        float x1, y1, mx, my, x2, y2;
        int elapsed;
        float x, y;
    } cases[] = {
        {100, 100, 200, 300, 300, 100, 500, 200, 200},  // bent through the control point
        {100, 100, 100, 100, 300, 100, 500, 150, 100},  // control at the start: a quarter at half time
        {100, 100, 100, 100, 300, 100, 1000, 300, 100}, // at the end
        {50, 60, 50, 60, 50, 60, 700, 50, 60},          // three points alike: stays
    };
    for (const auto& c : cases) {
        ClearParticles();
        setClock(1000);
        auto p = CreateParticle(0, c.x1, c.y1, c.x2, c.y2, c.mx, c.my, red, 1, 0, 1, 1, 0, 0,
                                engine::BLEND_LIGHT, 0, 1000);
        p->update();
        setClock(1000 + c.elapsed);
        p->update();
        EXPECT_NEAR(p->x, c.x, 1e-3);
        EXPECT_NEAR(p->y, c.y, 1e-3);
        // Curve progress equals life progress, so position uses no easing.
        EXPECT_FLOAT_EQ(p->per, p->lifePer);
    }
}

TEST_F(ParticleTest, MoveShiftsThePositionAndEveryCurvePoint) {
    auto p =
        CreateParticle(0, 100, 100, 300, 200, 200, 300, red, 1, 0, 1, 1, 0, 0, engine::BLEND_LIGHT, 0, 1000);
    p->update();
    setClock(1500);
    p->update();
    const float x = p->x, y = p->y;
    // Move shifts the current position and all three curve points. y1 goes from 100 to 80, x2 from
    // 300 to 310 and my from 300 to 280, so the next update at the same time lands on the old spot
    // plus the offset.
    p->Move(10, -20);
    EXPECT_FLOAT_EQ(p->x, x + 10);
    EXPECT_FLOAT_EQ(p->y1, 80);
    EXPECT_FLOAT_EQ(p->x2, 310);
    EXPECT_FLOAT_EQ(p->my, 280);
    p->update();
    EXPECT_FLOAT_EQ(p->x, x + 10);
    EXPECT_FLOAT_EQ(p->y, y - 20);
}

TEST_F(ParticleTest, NoPositiveLifeLeavesOnTheFirstUpdateUnseen) {
    // Zero and negative lives are removed on the first pass, before they are drawn.
    for (int life : {0, -200}) {
        ClearParticles();
        auto p = still(100, 100, 0, life);
        ASSERT_NE(p, nullptr);
        drawFrameAt(1000, [] { UpdateDrawParticles(); });
        EXPECT_EQ(defaultParticles()->count(), 0) << "life " << life;
        EXPECT_EQ(pixel(100, 100), Rgb(0, 0, 0)) << "life " << life;
    }
}

TEST_F(ParticleTest, DrawSetsTheParticlesStateAndTheListPassResetsIt) {
    // Colour components are truncated when set on the engine: 200.9, 100.5 and 7.99 give 200, 100
    // and 7.
    auto p = CreateParticle(0, 100, 100, 100, 100, 100, 100, TRGB{200.9f, 100.5f, 7.99f}, 0.8f, 0.8f, 1.5f,
                            1.5f, 40, 40, engine::BLEND_LIGHT, 0, 1000);
    p->sx = 2;
    p->sy = 0.5f;
    p->update();
    p->draw();
    EXPECT_EQ(engine::getBlend(), engine::BLEND_LIGHT);
    EXPECT_EQ(engine::colorRed(), 200);
    EXPECT_EQ(engine::colorGreen(), 100);
    EXPECT_EQ(engine::colorBlue(), 7);
    EXPECT_NEAR(engine::getAlpha(), 0.8, 1e-6);
    EXPECT_NEAR(engine::getRotation(), 40, 1e-6);
    // The drawn scale is the particle's scale times its own sx and sy: 1.5 x 2 = 3 and 1.5 x 0.5 =
    // 0.75.
    EXPECT_NEAR(engine::getScaleX(), 3.0, 1e-6);
    EXPECT_NEAR(engine::getScaleY(), 0.75, 1e-6);

    // A list pass ends by restoring alpha blend, white colour, alpha 1, no rotation and unit
    // scale.
    UpdateDrawParticles();
    EXPECT_EQ(engine::getBlend(), engine::BLEND_ALPHA);
    EXPECT_EQ(engine::colorBlue(), 255);
    EXPECT_EQ(engine::getAlpha(), 1.0);
    EXPECT_EQ(engine::getRotation(), 0.0);
    EXPECT_EQ(engine::getScaleX(), 1.0);
}

TEST_F(ParticleTest, MapAndPanelParticlesAreDrawnWithTheirOffsets) {
    // Map particles are drawn shifted by the map offset, 300 - 50 and 100 + 200. Panel particles
    // drop by 300 in y, and others draw where they are.
    setParticleMapOffset([](float& dx, float& dy) {
        dx = -50;
        dy = 200;
    });
    setParticlePanelDrop([] { return 300.0f; });
    still(300, 100, 0, 1000)->toMap = 1;
    still(600, 100, 0, 1000)->toGivePanel = 1;
    still(800, 100, 0, 1000);
    drawFrameAt(1000, [] { UpdateDrawParticles(); });
    EXPECT_TRUE(pixel(250, 300).near(Rgb(200, 0, 0)));
    EXPECT_EQ(pixel(300, 100), Rgb(0, 0, 0));
    EXPECT_TRUE(pixel(600, 400).near(Rgb(200, 0, 0)));
    EXPECT_EQ(pixel(600, 100), Rgb(0, 0, 0));
    EXPECT_TRUE(pixel(800, 100).near(Rgb(200, 0, 0)));
}

TEST_F(ParticleTest, LightBlendingAddsTheColourScaledByAlpha) {
    // Two half-alpha 10 x 10 squares overlapping from 99 to 104. Light blending adds half of each
    // colour, so the overlap sums to (100, 100, 100).
    CreateParticle(0, 100, 100, 100, 100, 100, 100, TRGB{200, 100, 0}, 0.5f, 0.5f, 1, 1, 0, 0,
                   engine::BLEND_LIGHT, 0, 1000);
    CreateParticle(0, 104, 104, 104, 104, 104, 104, TRGB{0, 100, 200}, 0.5f, 0.5f, 1, 1, 0, 0,
                   engine::BLEND_LIGHT, 0, 1000);
    drawFrameAt(1000, [] { UpdateDrawParticles(); });
    EXPECT_TRUE(pixel(96, 96).near(Rgb(100, 50, 0), 3)) << pixel(96, 96);
    EXPECT_TRUE(pixel(101, 101).near(Rgb(100, 100, 100), 3)) << pixel(101, 101);
    EXPECT_TRUE(pixel(107, 107).near(Rgb(0, 50, 100), 3)) << pixel(107, 107);
}

TEST_F(ParticleTest, PauseAndResumeShiftTheDefaultListOnly) {
    auto own = std::make_shared<ParticleList>();
    auto living = still(100, 100, 0, 1000);
    auto waiting = still(200, 100, 500, 1000);
    auto elsewhere =
        CreateParticle(0, 10, 10, 10, 10, 10, 10, red, 1, 0, 1, 1, 0, 0, engine::BLEND_LIGHT, 0, 1000, own);
    UpdateDrawParticles();
    UpdateDrawParticles(own);
    setClock(1400);
    UpdateDrawParticles();
    UpdateDrawParticles(own);
    EXPECT_FLOAT_EQ(living->lifePer, 0.4f);

    // pauseAll keeps the first pause moment, 1400. resumeAll then shifts birth and start times in
    // the default list by the paused span, 9400 - 1400 = 8000; unborn particles stay unborn and
    // other lists are untouched.
    TParticle::pauseAll();
    setClock(5000);
    TParticle::pauseAll(); // a second pause keeps the first moment
    setClock(9400);
    TParticle::resumeAll();
    EXPECT_EQ(living->bornTime, 1000 + 8000);
    EXPECT_EQ(waiting->startTime, 1500 + 8000);
    EXPECT_EQ(waiting->bornTime, 0) << "an unborn particle stays unborn";
    EXPECT_EQ(elsewhere->bornTime, 1000);

    UpdateDrawParticles();
    EXPECT_FLOAT_EQ(living->lifePer, 0.4f) << "continues where it was";
    EXPECT_EQ(waiting->bornTime, 0);

    TParticle::resumeAll(); // no pause: nothing moves
    EXPECT_EQ(living->bornTime, 9000);
}

TEST_F(ParticleTest, AListLeftUndrawnLosesItsDeadAtTheNextPass) {
    auto own = std::make_shared<ParticleList>();
    for (int i = 0; i < 5; ++i)
        CreateParticle(0, 10.0f + i, 10, 10, 10, 10, 10, red, 1, 0, 1, 1, 0, 0, engine::BLEND_LIGHT, 0, 1000,
                       own);
    // Starts at 4000 and is born at its first update, at 4500; the five others, born at 1000 with
    // a 1000 ms life, are past their end by then.
    CreateParticle(0, 50, 10, 10, 10, 10, 10, red, 1, 0, 1, 1, 0, 0, engine::BLEND_LIGHT, 3000, 1000, own);
    UpdateDrawParticles(own);
    setClock(4500);
    UpdateDrawParticles(own);
    EXPECT_EQ(own->count(), 1) << "only the late starter lives on";
    ClearParticles(own);
    EXPECT_EQ(own->count(), 0);
}

TEST_F(ParticleTest, SetupCentresHandlesAndGivesTheMenuGlintsTheirOwn) {
    // Kinds 0 to 21, except the missing 14, get centred handles (5, 5) on their 10 x 10 pictures;
    // menu glints 22 to 26 get the fixed handles listed below, whatever their picture size.
    for (int kind = 0; kind <= 21; ++kind) {
        if (kind == 14) continue;
        auto image = TParticle::kindImage(kind);
        ASSERT_NE(image, nullptr) << kind;
        EXPECT_EQ(engine::imageHandleX(image), 5) << kind;
        EXPECT_EQ(engine::imageHandleY(image), 5) << kind;
    }
    const float menu[5][2] = {{101, 34}, {59, 20}, {30, 31}, {33, 21}, {34, 21}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(engine::imageHandleX(TParticle::kindImage(22 + k)), menu[k][0]);
        EXPECT_EQ(engine::imageHandleY(TParticle::kindImage(22 + k)), menu[k][1]);
    }
    EXPECT_EQ(TParticle::kindImage(14), nullptr);
    for (int kind : {27, 28, 29})
        EXPECT_EQ(TParticle::kindImage(kind), nullptr);
    // The missing picture is reported in the log by name.
    EXPECT_TRUE(harness->logContains("rain.png"));
}

TEST_F(ParticleTest, ADyingParticleMayRemoveAnotherDuringTheWalk) {
    // first lives 10 ms, so at 1020 its update ends it, and the callback then destroys second
    // before the walk reaches it.
    auto first = still(100, 100, 0, 10);
    auto second = still(110, 100, 0, 1000);
    auto third = still(120, 100, 0, 1000);
    setClock(1000);
    UpdateDrawParticles();
    setClock(1020);
    int seen = 0;
    defaultParticles()->forEach([&](const ParticlePtr& p) {
        ++seen;
        p->update();
        if (p == first) second->destroy();
    });
    EXPECT_EQ(seen, 2) << "the removed member is skipped";
    // The dead first and the destroyed second are both gone, leaving only third.
    EXPECT_EQ(defaultParticles()->members(), std::vector<ParticlePtr>{third});
}

} // namespace
