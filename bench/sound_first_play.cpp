// What the first play of a sound effect costs now that effects are decoded when first played:
// the largest effect of the built game is loaded, then cued (which decodes it) and stopped, on
// the dummy audio driver. The plays after the first cost what a cue costs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/sound.h"

namespace {

const std::string kLargestEffect = std::string(SQ_GAME_DIR) + "/sfx/bomb.wav";

void firstPlayOfTheLargestEffect(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const engine::SoundPtr sound = engine::loadSound(kLargestEffect);
        state.ResumeTiming();
        engine::stopChannel(engine::cueSound(sound));
        benchmark::DoNotOptimize(engine::soundMemory(sound));
    }
}

void laterPlayOfTheLargestEffect(benchmark::State& state) {
    const engine::SoundPtr sound = engine::loadSound(kLargestEffect);
    engine::stopChannel(engine::cueSound(sound));
    for (auto _ : state)
        engine::stopChannel(engine::cueSound(sound));
}

BENCHMARK(firstPlayOfTheLargestEffect)->Unit(benchmark::kMicrosecond);
BENCHMARK(laterPlayOfTheLargestEffect)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!engine::openAudio()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    engine::closeAudio();
    return 0;
}
