/*
 * Builds what the map shows of the player's standing. shardOfLevel maps a tenth level to its shard
 * number, and shardAwaits adds the player's holdings. The bar's level and coin texts come from the
 * profile. drawShardMarks and drawStanding draw with these at fixed bar positions and the map's
 * scroll. Every function takes a possibly null player, which counts as level 0, no coins and no
 * shards held.
 */
#include "screens/map_screen_standing.h"

#include <cmath>

#include "core/game_files.h"
#include "datafile/text_style.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/maths.h"
#include "engine/text.h"
#include "screens/profile.h"

namespace {

// The plaques of the bar: the level centred on levelX, the coins from coinsX, both centred on
// plaqueMiddle (the coin itself is part of the frame picture).
constexpr int levelX = 331;
constexpr int coinsX = 664;
constexpr int plaqueMiddle = 732;
constexpr int shardEvery = 10;
// One slow breath of the shards' glow, in milliseconds.
constexpr double shardBreathMs = 2400;

void drawPlaqueText(const std::string& text, int x, int y) {
    drawOutlinedText(text, x, y, StyleColor{255, 214, 120});
}

} // namespace

namespace mapStanding {

int shardOfLevel(int n) {
    // Level 30 gives shard 3, level 35 gives 0, and level 0 fails the lower bound and gives 0.
    if (n % shardEvery != 0 || n < shardEvery || n > shardEvery * gameFiles::shardCount) return 0;
    return n / shardEvery;
}

bool shardAwaits(const TProfile* player, int n) {
    if (shardOfLevel(n) == 0) return false;
    // With no player every shard awaits.
    return !player || player->HaveArtefact(shardOfLevel(n)) == 0;
}

std::string barLevelText(const std::string& levelWord, const TProfile* player) {
    return levelWord + " " + std::to_string(player ? player->questLevelId : 0);
}

std::string barCoinsText(const std::string& thousands, const TProfile* player) {
    return engine::groupedDigits(player ? player->cash : 0, thousands);
}

void drawShardMarks(const engine::ImagePtr& shard, const engine::List<TLevelPoint>& levels, float scrollX,
                    float scrollY, const TProfile* player) {
    if (!shard) return;
    // One sine period every 2400 ms. The alpha then swings between 0.6 and 1.0 around 0.8.
    const double breath =
        engine::sinDeg(360.0 * std::fmod(engine::millisecs(), shardBreathMs) / shardBreathMs);
    engine::setPlainDrawing();
    engine::setAlpha(0.8f + 0.2f * static_cast<float>(breath));
    for (const auto& point : levels.members())
        if (shardAwaits(player, point->n))
            engine::drawImage(shard, static_cast<float>(point->x) + scrollX,
                              static_cast<float>(point->y) + scrollY);
    engine::setPlainDrawing();
}

void drawStanding(const engine::FontPtr& font, const std::string& levelText, const std::string& coinsText) {
    engine::setPlainDrawing();
    engine::setFont(font);
    // Both texts are vertically centred on y 732; only the level text is also centred
    // horizontally.
    const int top = plaqueMiddle - engine::textHeight() / 2;
    drawPlaqueText(levelText, levelX - engine::textWidth(levelText) / 2, top);
    drawPlaqueText(coinsText, coinsX, top);
    engine::setPlainDrawing();
}

} // namespace mapStanding
