// The asset generator: draws and synthesises every picture, sound and music
// file of game/, and copies the fonts with their licences.
//
//   assetgen <output folder> [<contact sheet folder>]

#include "groups.h"
#include "style.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

namespace {

void copyFonts(AssetSink& sink) {
    sink.copyFile(SQ_FONT_BOLD, "gfx/fonts/font1.ttf");
    sink.copyFile(SQ_FONT_BOLD_LICENSE, "gfx/fonts/font1-LICENSE.txt");
    sink.copyFile(SQ_FONT_PLAIN, "fonts/default.ttf");
    sink.copyFile(SQ_FONT_PLAIN_LICENSE, "fonts/default-LICENSE.txt");
}

} // namespace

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
        // Sound on one core, pictures on the other.
        std::exception_ptr audioError;
        std::thread audio([&] {
            try {
                makeSoundEffects(sink);
                makeMusic(sink);
            } catch (...) {
                audioError = std::current_exception();
            }
        });
        makeChips(sink);
        makeBoard(sink);
        makeFramePieces(sink);
        makeParticles(sink);
        makeCaptions(sink);
        makeBranding(sink);
        makeGameScreen(sink);
        makeOptions(sink);
        makeBackgrounds(sink);
        audio.join();
        if (audioError) std::rethrow_exception(audioError);
        if (argc >= 3) sink.writeContactSheets(argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: done in %.1f s\n", seconds);
    return 0;
}
