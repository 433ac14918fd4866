// What the map tells of where the player stands: the level and the coins on the bar under the
// map, and a shard glowing at each tenth level whose shard is still to be found.
#include <cmath>
#include <string>

#include "core/globals.h"
#include "datafile/text_style.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/maths.h"
#include "engine/text.h"
#include "screens/map_screen.h"
#include "screens/profile.h"

namespace {

// The plaques of the bar: the level centred on levelX, the coins from coinsX, both centred on
// plaqueMiddle (the coin itself is part of the frame picture).
constexpr int levelX = 331;
constexpr int coinsX = 664;
constexpr int plaqueMiddle = 732;
constexpr int shardEvery = 10;
constexpr int shardCount = 10;
// One slow breath of the shards' glow, in milliseconds.
constexpr double shardBreathMs = 2400;

void drawPlaqueText(const std::string& text, int x, int y) {
    drawOutlinedText(text, x, y, StyleColor{255, 214, 120});
}

} // namespace

int TMapScreen::shardOfLevel(int n) {
    if (n % shardEvery != 0 || n < shardEvery || n > shardEvery * shardCount) return 0;
    return n / shardEvery;
}

bool TMapScreen::shardAwaits(int n) const {
    if (shardOfLevel(n) == 0) return false;
    return !currentProfile || currentProfile->HaveArtefact(shardOfLevel(n)) == 0;
}

std::string TMapScreen::barLevelText() const {
    return txtLevel + " " + std::to_string(currentProfile ? currentProfile->questLevelId : 0);
}

std::string TMapScreen::barCoinsText() const {
    return engine::groupedDigits(currentProfile ? currentProfile->cash : 0, txtThousands);
}

void TMapScreen::_drawShardMarks() {
    if (!shardImage) return;
    const double breath =
        engine::sinDeg(360.0 * std::fmod(engine::millisecs(), shardBreathMs) / shardBreathMs);
    engine::setPlainDrawing();
    engine::setAlpha(0.8f + 0.2f * static_cast<float>(breath));
    for (const auto& point : levels.members())
        if (shardAwaits(point->n))
            engine::drawImage(shardImage, static_cast<float>(point->x) + scrollX(),
                              static_cast<float>(point->y) + scrollY());
    engine::setPlainDrawing();
}

void TMapScreen::_drawStanding() {
    engine::setPlainDrawing();
    engine::setFont(overFont);
    const int top = plaqueMiddle - engine::textHeight() / 2;
    const std::string level = barLevelText();
    drawPlaqueText(level, levelX - engine::textWidth(level) / 2, top);
    drawPlaqueText(barCoinsText(), coinsX, top);
    engine::setPlainDrawing();
}
