/*
 * Turns a level's measured figures into findings: summarise folds one style's games into counts
 * and won-game medians, judgeLevel writes problems (faults) and remarks (worth a look) from the
 * start board, the shape and both summaries, and markSpikes compares each level's greedy median
 * with its neighbours'. markSpikes reads the greedy summaries of the whole list, so they must be
 * filled before it runs.
 */
#include "level_report.h"

#include <algorithm>
#include <cstdio>

namespace {

// Takes the vector by value, so sorting leaves the caller's list alone; empty gives 0. An even
// count averages the two middle values: {3, 9, 4, 7} sorts to {3, 4, 7, 9}, middle is 2, giving (4
// + 7) / 2.0 = 5.5.
double medianOf(std::vector<int> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    if (values.size() % 2 == 1) return values[middle];
    return (values[middle - 1] + values[middle]) / 2.0;
}

std::string share(int part, int whole) {
    return std::to_string(part) + " of " + std::to_string(whole);
}

void judgeStart(LevelReport& report) {
    const StartBoard& start = report.start;
    if (start.cellsInLines > 0)
        report.problems.push_back(std::to_string(start.cellsInLines) + " cells start in a ready-made line");
    if (start.playableMoves == 0) report.problems.push_back("the start board offers no swap");
    if (!start.gameFindsMove) report.problems.push_back("the game finds no move on the start board");
    if (start.emptyCells > 0)
        report.problems.push_back(std::to_string(start.emptyCells) + " open cells start without a chip");
    if (start.unlistedChips > 0)
        report.remarks.push_back(std::to_string(start.unlistedChips) +
                                 " start chips of kinds never refilled");
}

void judgeShape(LevelReport& report) {
    const BoardShape& shape = report.shape;
    if (!shape.fitsScreen) report.problems.push_back("the board and its frame do not fit the screen");
    if (shape.unreachableGold > 0)
        report.problems.push_back(std::to_string(shape.unreachableGold) + " gold cells no line can reach");
    if (shape.creatorRun < creatorsForAMove)
        report.problems.push_back("no " + std::to_string(creatorsForAMove) +
                                  " creators side by side: a board without moves is replaced for ever");
    if (report.background != report.facts.background)
        report.remarks.push_back("background " + report.background + " is not its region's " +
                                 report.facts.background);
}

void judgePlay(LevelReport& report) {
    const StyleSummary& greedy = report.greedy;
    if (greedy.won == 0)
        report.problems.push_back("the greedy player never won");
    else if (greedy.won < greedy.games)
        report.remarks.push_back("the greedy player won " + share(greedy.won, greedy.games) + " games");
    // Stuck and endless-shuffle counts add both styles' games, while the won and empty-cell
    // figures look at the greedy player alone.
    if (greedy.stuck + report.random.stuck > 0)
        report.remarks.push_back(std::to_string(greedy.stuck + report.random.stuck) +
                                 " games stuck: only a click on a power-up chip was left");
    if (greedy.endlessShuffles + report.random.endlessShuffles > 0)
        report.problems.push_back("the chips were replaced for a minute without end");
    // mostEmptyCells above 0 means at least one rest had an empty cell, so the share printed is
    // never "0 of n".
    if (greedy.mostEmptyCells > 0)
        report.remarks.push_back("open cells empty at " + share(greedy.restsWithEmptyCells, greedy.rests) +
                                 " rests, up to " + std::to_string(greedy.mostEmptyCells));
}

} // namespace

// Counts, shuffles and rests sum over every game; moves and clock seconds are gathered only from
// won games, so the medians and worst count stay 0 when none was won.
StyleSummary summarise(const std::vector<PlayResult>& games) {
    StyleSummary summary;
    std::vector<int> moves, seconds;
    for (const auto& game : games) {
        summary.games += 1;
        summary.stuck += game.stuck;
        summary.endlessShuffles += game.endlessShuffle;
        summary.shuffles += game.shuffles;
        summary.rests += game.rests;
        summary.restsWithEmptyCells += game.restsWithEmptyCells;
        summary.mostEmptyCells = std::max(summary.mostEmptyCells, game.mostEmptyCells);
        if (!game.won) continue;
        summary.won += 1;
        moves.push_back(game.moves);
        seconds.push_back(game.clockSeconds);
    }
    summary.medianMoves = medianOf(moves);
    summary.worstMoves = moves.empty() ? 0 : *std::max_element(moves.begin(), moves.end());
    summary.medianSeconds = medianOf(seconds);
    return summary;
}

// A missing level gets this one problem and no other check runs; otherwise loader notes come
// first, then start, shape and play findings.
void judgeLevel(LevelReport& report) {
    if (!report.present) {
        report.problems.push_back("the quest has no file for this level");
        return;
    }
    for (const auto& note : report.loaderNotes)
        report.problems.push_back(note);
    judgeStart(report);
    judgeShape(report);
    judgePlay(report);
}

namespace {

// The mean greedy median of the levels beside level i that the greedy player won; 0 without any.
double neighboursMedian(const std::vector<LevelReport>& reports, size_t i) {
    double sum = 0;
    int count = 0;
    // Visits i - 1 and then i + 1 by stepping 2: for i = 0 it starts at 1, and for the last index
    // the bound j < size drops i + 1; i = 4 visits 3 and 5.
    for (size_t j = i > 0 ? i - 1 : i + 1; j <= i + 1 && j < reports.size(); j += 2)
        if (reports[j].greedy.won > 0) {
            sum += reports[j].greedy.medianMoves;
            count += 1;
        }
    return count ? sum / count : 0;
}

} // namespace

void markSpikes(std::vector<LevelReport>& reports) {
    for (size_t i = 0; i < reports.size(); ++i) {
        const double mean = neighboursMedian(reports, i);
        // Example: neighbour medians 10 and 14 give a mean of 12; a level at 40 exceeds 3 × 12 =
        // 36, so its remark reads "greedy median 40.0 is 3.3 times its neighbours'".
        if (mean == 0 || reports[i].greedy.won == 0) continue;
        if (reports[i].greedy.medianMoves <= spikeFactor * mean) continue;
        char text[96];
        std::snprintf(text, sizeof text, "greedy median %.1f is %.1f times its neighbours'",
                      reports[i].greedy.medianMoves, reports[i].greedy.medianMoves / mean);
        reports[i].remarks.push_back(text);
    }
}
