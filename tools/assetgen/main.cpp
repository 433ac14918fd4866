// The asset generator: draws and synthesises every picture, sound and music
// file of game/, and copies the fonts with their licences.
//
//   assetgen <output folder> [<contact sheet folder>]

#include "core/game_files.h"
#include "groups.h"
#include "menu_preview.h"
#include "preview.h"
#include "style.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Copies both bundled fonts and their licence texts into the output. The game-side names of the
// two fonts come from gameFiles, so they land where the game loads them; the licence paths are
// written out here.
void copyFonts(AssetSink& sink) {
    sink.copyFile(SQ_FONT_BOLD, gameFiles::gameFont);
    sink.copyFile(SQ_FONT_BOLD_LICENSE, "gfx/fonts/font1-LICENSE.txt");
    sink.copyFile(SQ_FONT_PLAIN, gameFiles::fallbackFont);
    sink.copyFile(SQ_FONT_PLAIN_LICENSE, "fonts/default-LICENSE.txt");
}

// One unit of work. make writes its files through the shared sink, and name only labels the timing
// line printed after it succeeds.
struct Task {
    std::string name;
    std::function<void(AssetSink&)> make;
};

std::vector<Task> allTasks() {
    // Slowest first, so the two workers finish close together.
    std::vector<Task> tasks;
    tasks.push_back({"map picture", makeMapPicture});
    tasks.push_back({"puzzles", makePuzzlePictures});
    // Each music piece is its own task. k is captured by value, so every lambda keeps its own
    // piece index; the label counts from 1 while the index counts from 0.
    for (int k = 0; k < musicPieceCount(); ++k)
        tasks.push_back({"music " + std::to_string(k + 1), [k](AssetSink& s) { makeMusicPiece(s, k); }});
    tasks.push_back({"main menu", makeMainMenu});
    tasks.push_back({"story 0", makeStoryPrologue});
    tasks.push_back({"story 1-2", makeStoryMeadow});
    tasks.push_back({"story 3-4", makeStoryLake});
    tasks.push_back({"story 5-6", makeStoryDunes});
    tasks.push_back({"story 7-8", makeStoryCaves});
    tasks.push_back({"story 9-10", makeStoryHeights});
    tasks.push_back({"story 11", makeStoryEnding});
    tasks.push_back({"backgrounds", makeBackgrounds});
    tasks.push_back({"branding", makeBranding});
    tasks.push_back({"captions", makeCaptions});
    tasks.push_back({"effects", makeSoundEffects});
    tasks.push_back({"game screen", makeGameScreen});
    tasks.push_back({"options", makeOptions});
    tasks.push_back({"dialogs", makeDialogs});
    tasks.push_back({"quest panels", makeQuestPanels});
    tasks.push_back({"map markers", makeMapMarkers});
    tasks.push_back({"map frames", makeMapFrames});
    tasks.push_back({"particles", makeParticles});
    tasks.push_back({"chips", makeChips});
    tasks.push_back({"board", makeBoard});
    tasks.push_back({"frame", makeFramePieces});
    tasks.push_back({"story screen", makeStoryScreen});
    tasks.push_back({"tips", makeTips});
    tasks.push_back({"puzzle screens", makePuzzleScreens});
    return tasks;
}

// Two workers take tasks in turn. Every task seeds its own random numbers and
// writes its own files, so the output does not depend on which worker ran it.
void runTasks(AssetSink& sink, const std::vector<Task>& tasks) {
    // next hands out task indices, and next++ is atomic, so each index goes to exactly one worker.
    // A failing task does not stop the others: its exception is stored and the worker moves on. If
    // several fail, each catch overwrites error, so only the last one stored is rethrown.
    std::atomic<size_t> next{0};
    std::mutex errorLock;
    std::exception_ptr error;
    auto worker = [&] {
        // i is assigned in the condition before it is read. The loop ends once an index reaches
        // the task count; increments past the end are never used.
        for (size_t i; (i = next++) < tasks.size();) {
            try {
                auto start = std::chrono::steady_clock::now();
                tasks[i].make(sink);
                double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                std::printf("assetgen: %-12s %5.1f s\n", tasks[i].name.c_str(), s);
            } catch (...) {
                std::lock_guard<std::mutex> guard(errorLock);
                error = std::current_exception();
            }
        }
    };
    // The calling thread is the second worker. join comes before error is read, so nothing can
    // still be writing it.
    std::thread other(worker);
    worker();
    other.join();
    // Rethrows the stored failure so that main reports it and exits with 1.
    if (error) std::rethrow_exception(error);
}

} // namespace

// Exits with 2 on a missing argument, 1 on any std::exception, and 0 on success. The previews and
// contact sheets run only when a second folder is given, and only after every task has finished
// writing into argv[1].
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: assetgen <output folder> [<contact sheet folder>]\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    try {
        initFonts(SQ_FONT_BOLD, SQ_FONT_PLAIN);
        AssetSink sink(argv[1]);
        copyFonts(sink);
        runTasks(sink, allTasks());
        if (argc >= 3) {
            previewGameScreen(sink, argv[1]);
            previewMenuScreens(sink, argv[1], SQ_CONTENT_DIR);
            sink.writeContactSheets(argv[2]);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: done in %.1f s\n", seconds);
    return 0;
}
