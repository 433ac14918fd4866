#pragma once
#include <string>

#include "engine/font.h"
#include "engine/image.h"
#include "engine/list.h"
#include "screens/level_point.h"

class TProfile;

// What the map tells of where the player stands: the level and the coins on the bar under the
// map, and a shard glowing at each tenth level whose shard is still to be found. The map hands
// in its words, pictures and scroll and the player (null: no player, nothing held).
namespace mapStanding {

// The shard found at level n: 1 at level 10 up to gameFiles::shardCount at level 100; 0 at any
// other level.
int shardOfLevel(int n);
// True for a tenth level whose shard the player does not hold yet.
bool shardAwaits(const TProfile* player, int n);
// The bar's level plaque: the map's "Level" word and the player's level.
std::string barLevelText(const std::string& levelWord, const TProfile* player);
// The bar's coin plaque: the player's coins in groups of three, split by thousands.
std::string barCoinsText(const std::string& thousands, const TProfile* player);
// A shard at each marker whose shard awaits the player, under the markers, breathing slowly.
void drawShardMarks(const engine::ImagePtr& shard, const engine::List<TLevelPoint>& levels, float scrollX,
                    float scrollY, const TProfile* player);
// Both plaques' texts on the bar in the font.
void drawStanding(const engine::FontPtr& font, const std::string& levelText, const std::string& coinsText);

} // namespace mapStanding
