#pragma once
#include <string>
#include <vector>

#include "board_shape.h"
#include "level_player.h"
#include "quest_facts.h"
#include "start_board.h"

// One player style's games of a level over several seeds.
struct StyleSummary {
    int games = 0;
    int won = 0;
    int stuck = 0;
    int endlessShuffles = 0;
    // Over the games won: the median and the most swaps, the median level clock in seconds.
    double medianMoves = 0;
    int worstMoves = 0;
    double medianSeconds = 0;
    // Over all games: how often the chips were replaced, and the rests at which the player saw
    // open cells without a chip (and the most such cells at one rest).
    int shuffles = 0;
    int rests = 0;
    int restsWithEmptyCells = 0;
    int mostEmptyCells = 0;

    double wonShare() const { return games ? static_cast<double>(won) / games : 0; }
};

StyleSummary summarise(const std::vector<PlayResult>& games);

// Everything the checker found out about one level.
struct LevelReport {
    int number = 0;
    bool present = false;
    QuestFacts facts;
    std::string background;
    std::vector<std::string> loaderNotes;
    BoardShape shape;
    StartBoard start;
    StyleSummary greedy;
    StyleSummary random;
    // Faults that make the level broken or unfair, and things worth a look.
    std::vector<std::string> problems;
    std::vector<std::string> remarks;
};

// Fills the problems and remarks of a level from its own figures.
void judgeLevel(LevelReport& report);

// A level whose greedy median is more than this many times the mean of its neighbours' stands
// out of the curve (a remark).
inline constexpr double spikeFactor = 3.0;

// Adds a remark to each level that stands out of the curve of its neighbours.
void markSpikes(std::vector<LevelReport>& reports);
