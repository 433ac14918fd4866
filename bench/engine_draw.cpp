// Draw throughput of the engine on the software renderer at 1024 x 768, headless.
// Each iteration is one whole frame: clear, the draws named, present.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/font.h"
#include "engine/image.h"
#include "engine/pixmap.h"
#include "engine/random.h"

namespace {

// Builds a size by size image by asking pixel for each position's colour, then turns the pixmap
// into an image with the given flags, filtered unless told otherwise.
engine::ImagePtr pictureOf(int size, bool withAlpha, unsigned int (*pixel)(int, int, int),
                           int flags = engine::IMG_FILTERED) {
    engine::PixmapPtr pixmap = engine::createPixmap(size, size, withAlpha);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            engine::writePixel(pixmap, x, y, pixel(x, y, size));
    return engine::imageFromPixmap(pixmap, flags);
}

// A soft disc: opaque centre, alpha falling to 0 at the rim.
unsigned int softDisc(int x, int y, int size) {
    // Maps each pixel's centre onto -1..1 across the picture: with size 64, x = 0 gives (0.5 / 64)
    // * 2 - 1, about -0.98.
    double dx = (x + 0.5) / size * 2 - 1, dy = (y + 0.5) / size * 2 - 1;
    double edge = std::max(0.0, 1.0 - std::sqrt(dx * dx + dy * dy));
    // Tripling edge keeps alpha at 255 out to two thirds of the radius, then fades it: at distance
    // 0.8, edge is 0.2 and alpha is 0.6 * 255 = 153.
    unsigned int alpha = static_cast<unsigned int>(std::min(1.0, edge * 3) * 255);
    // Red stays within 120..219, green within 80..199 and blue is 200, so each channel fits its
    // byte.
    return alpha << 24 | (120 + x % 100) << 16 | (80 + y % 120) << 8 | 200;
}

// Built once through scene(), it holds the pictures and the fixed placements that every benchmark
// draws, so runs differ only in what they draw.
struct Scene {
    engine::ImagePtr background, sprite, particle;
    engine::FontPtr font;
    struct Placed {
        double x, y, rotation, scale;
    };
    std::vector<Placed> sprites, particles;
    std::vector<std::string> strings;

    Scene() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        engine::useVirtualClock(true); // presenting never sleeps
        engine::openDisplay(1024, 768, 0, 60);
        engine::setVirtualResolution(1024, 768);
        // x / 4 and y / 3 reach at most 255 on 1024 x 768, so each gradient channel fits a byte
        // under an opaque alpha.
        engine::PixmapPtr back = engine::createPixmap(1024, 768, false);
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x)
                engine::writePixel(back, x, y,
                                   0xff000000u | (x / 4) << 16 | (y / 3) << 8 | ((x + y) / 8 & 0xff));
        background = engine::imageFromPixmap(back, engine::IMG_FILTERED);
        sprite = pictureOf(64, true, softDisc);
        particle = pictureOf(24, true, softDisc);
        engine::midHandleImage(particle);
        font = engine::loadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 18);
        // A fixed seed gives the same placements on every run, so timings compare.
        engine::seedRandom(99);
        for (int i = 0; i < 200; ++i)
            sprites.push_back({engine::randFloat(0, 960), engine::randFloat(0, 704), 0, 1});
        for (int i = 0; i < 400; ++i)
            particles.push_back({engine::randFloat(0, 1024), engine::randFloat(0, 768),
                                 engine::randFloat(0, 360), engine::randFloat(0.5, 1.5)});
        for (int i = 0; i < 20; ++i)
            strings.push_back("Score " + std::to_string(1000 * i + 17));
    }

    void drawBackground() const {
        engine::setBlend(engine::BLEND_SOLID);
        engine::drawImage(background, 0, 0);
    }

    // count must be at most 200, the number of sprites placed; the index is not checked.
    void drawSprites(size_t count) const {
        engine::setBlend(engine::BLEND_ALPHA);
        for (size_t i = 0; i < count; ++i)
            engine::drawImage(sprite, sprites[i].x, sprites[i].y);
    }

    // count must be at most 400, the number of particles placed.
    void drawParticles(size_t count) const {
        engine::setBlend(engine::BLEND_LIGHT);
        engine::setAlpha(0.7);
        for (size_t i = 0; i < count; ++i) {
            engine::setRotation(particles[i].rotation);
            engine::setScale(particles[i].scale, particles[i].scale);
            engine::drawImage(particle, particles[i].x, particles[i].y);
        }
        // Rotation, scale and alpha are restored so the draws after this one, such as the strings
        // in a composed frame, are not turned, scaled or faded.
        engine::setRotation(0);
        engine::setScale(1, 1);
        engine::setAlpha(1);
    }

    void drawStrings() const {
        engine::setBlend(engine::BLEND_ALPHA);
        engine::setFont(font);
        for (size_t i = 0; i < strings.size(); ++i)
            engine::drawText(strings[i], 20 + (i % 4) * 250, 40 + i * 30);
    }
};

// The static builds the scene on the first benchmark's first call, so the display opens and the
// pictures are made outside any timed loop.
const Scene& scene() {
    static Scene instance;
    return instance;
}

// Each iteration is one frame: clear, the given draws, present.
template <class Draw> void frames(benchmark::State& state, Draw draw) {
    const Scene& s = scene();
    for (auto _ : state) {
        engine::cls();
        draw(s);
        engine::flip();
    }
}

void clearOnly(benchmark::State& state) {
    frames(state, [](const Scene&) {});
}
void background(benchmark::State& state) {
    frames(state, [](const Scene& s) { s.drawBackground(); });
}
void alphaSprites64(benchmark::State& state) {
    frames(state, [&](const Scene& s) { s.drawSprites(state.range(0)); });
    // Counting iterations times the argument makes the report a rate of sprite draws rather than
    // frames.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
void rotatedAdditiveParticles24(benchmark::State& state) {
    frames(state, [&](const Scene& s) { s.drawParticles(state.range(0)); });
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
void strings20(benchmark::State& state) {
    frames(state, [](const Scene& s) { s.drawStrings(); });
}
void composedFrame(benchmark::State& state) {
    frames(state, [](const Scene& s) {
        // The background goes first with solid blending so the alpha and light blends after it mix
        // over a full picture.
        s.drawBackground();
        s.drawSprites(200);
        s.drawParticles(400);
        s.drawStrings();
    });
}

BENCHMARK(clearOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(background)->Unit(benchmark::kMillisecond);
// The argument 200 matches the sprites placed in Scene; a larger one would index past them.
BENCHMARK(alphaSprites64)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(rotatedAdditiveParticles24)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(strings20)->Unit(benchmark::kMillisecond);
BENCHMARK(composedFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
