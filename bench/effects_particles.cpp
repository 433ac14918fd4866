// Particle throughput on the software renderer at 1024 x 768, headless, with the built game's
// particle pictures. Each iteration is one whole frame: clear, the particle pass, present.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/globals.h"
#include "effects/chip_bursts.h"
#include "effects/particle.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/random.h"

namespace {

struct Scene {
    Scene() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        engine::useVirtualClock(true); // presenting never sleeps
        engine::setVirtualClock(1000);
        engine::openDisplay(1024, 768, 0, 60);
        engine::setVirtualResolution(1024, 768);
        gameDir = std::string(SQ_GAME_DIR) + "/";
        TParticle::setup();
        engine::seedRandom(5);
    }
};

Scene& scene() {
    static Scene instance;
    return instance;
}

// 400 light-blended sparks, turned and grown, that live through the whole run.
void BM_Frame400AdditiveParticles(benchmark::State& state) {
    scene();
    ClearParticles();
    for (int i = 0; i < 400; ++i) {
        const float x = static_cast<float>(engine::randInt(100, 900)),
                    y = static_cast<float>(engine::randInt(100, 700));
        const float v = static_cast<float>(engine::randInt(150, 250));
        const float turn = static_cast<float>(engine::randInt(0, 360));
        const float size = static_cast<float>(engine::randFloat(1.0, 2.0));
        CreateParticle(i % 2 == 0 ? 1 : 9, x, y, x, y, x, y, TRGB{v, v / 2, 0}, 0.8f, 0.8f, size, size, turn,
                       turn, engine::BLEND_LIGHT, 0, 1 << 30);
    }
    for (auto _ : state) {
        engine::cls();
        UpdateDrawParticles();
        engine::flip();
    }
    state.counters["particles"] = defaultParticles()->count();
    ClearParticles();
}
BENCHMARK(BM_Frame400AdditiveParticles)->Unit(benchmark::kMillisecond);

// Ten chips being destroyed at once, each bursting every 50 ms (every third frame): the standard
// burst's births and deaths with their drawing.
void BM_FrameDestructionBursts(benchmark::State& state) {
    scene();
    ClearParticles();
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 3 == 0)
            for (int i = 0; i < 10; ++i)
                spawnStandardDestroy(static_cast<float>(100 + 80 * i), static_cast<float>(200 + 30 * i));
        engine::cls();
        UpdateDrawParticles();
        engine::flip();
    }
    state.counters["alive"] = defaultParticles()->count();
    ClearParticles();
}
BENCHMARK(BM_FrameDestructionBursts)->Unit(benchmark::kMillisecond);

// The particles' own share of a frame: 400 updates and curve steps without the drawing.
void BM_Update400Particles(benchmark::State& state) {
    scene();
    ClearParticles();
    for (int i = 0; i < 400; ++i)
        CreateParticle(1, 100.0f + i, 300, 500, 500, 300, 100, TRGB{200, 100, 0}, 1, 0, 1, 2, 0, 360,
                       engine::BLEND_LIGHT, 0, 1 << 30);
    for (auto _ : state) {
        engine::advanceClock(16);
        defaultParticles()->forEach([](const ParticlePtr& particle) {
            particle->update();
            particle->_updateMove();
        });
    }
    ClearParticles();
}
BENCHMARK(BM_Update400Particles)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
