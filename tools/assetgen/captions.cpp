/*
 * Renders every caption once for each wording that wordings() returns and writes it to the path
 * inLanguage derives from the game file's path and that wording. caption sizes its canvas from the
 * measured text width plus 0.7 of the font size on each side, and 2.1 times the size tall, then
 * letters the text centred.
 */
#include "core/game_files.h"
#include "groups.h"
#include "style.h"
#include "wording.h"

// The big glowing captions of the game screen, lettered in every language the game holds.

namespace {

CanvasPtr caption(const std::string& text, double size, const LetteringStyle& base) {
    LetteringStyle style = base;
    style.size = size;
    // For example, text 300 wide at size 40 gives a canvas of 356 by 84.
    int w = int(letteringWidth(text, size) + size * 1.4);
    int h = int(size * 2.1);
    auto c = std::make_shared<Canvas>(w, h);
    drawLettering(*c, text, w / 2.0, h / 2.0, style);
    return c;
}

} // namespace

void makeCaptions(AssetSink& sink) {
    // gold is LetteringStyle{0} unchanged; the other three styles start the same and override only
    // the top, bottom and glow colours.
    LetteringStyle gold{0};
    LetteringStyle warning{0};
    warning.top = {1.0, 0.86, 0.80};
    warning.bottom = {0.92, 0.30, 0.28};
    warning.glow = {0.95, 0.25, 0.35};
    LetteringStyle cool{0};
    cool.top = {0.90, 0.97, 1.0};
    cool.bottom = {0.45, 0.62, 1.0};
    cool.glow = {0.45, 0.55, 1.0};
    LetteringStyle praise{0};
    praise.top = {1.0, 0.98, 0.85};
    praise.bottom = {1.0, 0.62, 0.85};
    praise.glow = {1.0, 0.45, 0.80};
    for (const Wording& words : wordings()) {
        const auto write = [&](const std::string& path, const CanvasPtr& picture) {
            sink.png("captions", inLanguage(path, words), picture);
        };
        write(gameFiles::readySetGoCaption, caption(words.readySetGo, 84, gold));
        write(gameFiles::victoryCaption, caption(words.victory, 100, gold));
        write(gameFiles::noCashCaption, caption(words.noCash, 40, warning));
        write(gameFiles::noMovesCaption, caption(words.noMoves, 64, cool));
        // Combos 1 to 5 read words.combos[0..4], so each wording needs at least five combo
        // strings.
        for (int k = 0; k < 5; ++k)
            write(gameFiles::comboCaption(k + 1), caption(words.combos[k], 48, praise));
    }
}
