// What every screen costs at rest on the software renderer, headless: the game is started as a
// player starts it, then each screen runs its own loop until it has settled, and the frames after
// that are timed (update, draw and present, in processor time of the game's thread, so other
// programs on the machine do not count), with the share of the frame drawn again in them (a
// screen at rest draws only the parts that changed). The process's resident memory is read after the first
// visit of every screen and after ten rounds of visits. The figures go to the standard error, the
// game's log to the standard output.
//
//     bench_screen_cost [frames [screen]] >/dev/null
//
// 300 timed frames a screen unless given; with a screen's name only that screen is timed (for a
// profiler), and the rounds are left out.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "effects/particle.h"
#include "engine/display.h"
#include "engine/held_frame.h"
#include "engine/image.h"
#include "engine/log.h"
#include "shell/startup.h"
#include "support/every_screen.h"
#include "support/harness.h"

namespace {

// Frames a screen is given to fade in and settle before it is timed: the longest opening is
// the main menu's, whose backdrop and hero zoom for 200 frames.
constexpr long kSettleFrames = 240;
// Frames of each visit in the rounds that only watch the memory.
constexpr long kRoundFrames = 40;
constexpr int kRounds = 10;

double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

// The pictures decoded and held by the game, of the resident memory.
double picturesMb() {
    return static_cast<double>(engine::decodedPictureBytes()) / (1024.0 * 1024.0);
}

double residentMb() {
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Figures {
    double median = 0, p90 = 0;
};

// The share of the frame drawn again, over the frames counted: whole frames count whole.
double drawnShare() {
    const engine::ChangedPartsCount& count = engine::changedPartsCount();
    const double frame = engine::virtualWidth() * engine::virtualHeight();
    if (count.frames == 0 || frame <= 0) return 0;
    const double wholeFrames = static_cast<double>(count.frames - count.framesByParts);
    return (static_cast<double>(count.pixelsDrawn) + wholeFrames * frame) / (count.frames * frame);
}

Figures percentiles(std::vector<double> costs) {
    if (costs.empty()) return {};
    std::sort(costs.begin(), costs.end());
    return {costs[costs.size() / 2], costs[costs.size() * 9 / 10]};
}

class Visitor {
  public:
    explicit Visitor(sqtest::Harness& h) : h_(h) {
        h_.onFrame([this](long) { onFrame(); });
    }

    // Runs the screen for settle + timed frames; returns the cost of the timed ones.
    std::vector<double> visit(const sqtest::Screen& screen, long settle, long timed) {
        costs_.clear();
        framesLeft_ = settle + timed;
        timedFrom_ = timed;
        last_ = threadMs();
        h_.run(screen.run);
        if (framesLeft_ > 0) std::fprintf(stderr, "  (%s left its loop early)\n", screen.name);
        ClearParticles();
        return costs_;
    }

  private:
    void onFrame() {
        const double now = threadMs();
        if (framesLeft_ <= 0) return;
        if (framesLeft_ <= timedFrom_) costs_.push_back(now - last_);
        // The timed frames start: how they are drawn is counted from here.
        if (framesLeft_ == timedFrom_ + 1) engine::changedPartsCount() = {};
        last_ = now;
        if (--framesLeft_ == 0) engine::endProgram();
    }

    sqtest::Harness& h_;
    std::vector<double> costs_;
    long framesLeft_ = 0, timedFrom_ = 0;
    double last_ = 0;
};

sqtest::Harness::Options benchOptions() {
    sqtest::Harness::Options options;
    options.frameLimit = 1000000;
    options.flagFiles = {"noLogo.txt", "noTutorial.txt"};
    return options;
}

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const long timed = argc > 1 ? std::max(10L, std::atol(argv[1])) : 300;
    sqtest::Harness::Options options = benchOptions();
    options.openDisplay = options.openAudio = false; // start-up opens them as the game does
    sqtest::Harness h(options);
    engine::setLogCapture(nullptr);
    h.run([] { shell::startUp(); });
    sqtest::makeMidQuestPlayer();
    std::fprintf(stderr, "after start-up: %.0f MB resident (pictures %.0f MB)\n\n", residentMb(),
                 picturesMb());
    std::fprintf(stderr, "%-24s %10s %10s %10s\n", "screen at rest", "median ms", "90 % ms", "drawn %");
    Visitor visitor(h);
    const std::vector<sqtest::Screen> screens = sqtest::everyScreen();
    const std::string only = argc > 2 ? argv[2] : "";
    for (const sqtest::Screen& screen : screens) {
        if (!only.empty() && only != screen.name) continue;
        const Figures f = percentiles(visitor.visit(screen, kSettleFrames, timed));
        std::fprintf(stderr, "%-24s %10.2f %10.2f %10.1f\n", screen.name, f.median, f.p90,
                     100 * drawnShare());
    }
    if (!only.empty()) return 0;
    std::fprintf(stderr, "\nresident after every screen once: %.0f MB (pictures %.0f MB)\n", residentMb(),
                 picturesMb());
    for (int round = 2; round <= kRounds; ++round) {
        for (const sqtest::Screen& screen : screens)
            visitor.visit(screen, kRoundFrames, 0);
        if (round == 2 || round == kRounds)
            std::fprintf(stderr, "resident after round %d: %.0f MB (pictures %.0f MB)\n", round, residentMb(),
                         picturesMb());
    }
    return 0;
}
