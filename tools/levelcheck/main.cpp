// The level checker: loads every quest level with the game's own loader, checks its start board
// and its shape, plays it headless with the greedy player and with seeded random players through
// the game screen's own frame, and writes a table (levels.csv) and a chart (levels.png) of the
// quest's curve, lists the first level of each thing a level tip tells of and checks that the tip
// opens there; on request it also takes pictures of boards as the player first sees them.
//
//   levelcheck [--game DIR] [--out DIR] [--levels FIRST-LAST] [--seeds N] [--cap SWAPS]
//              [--capture showpieces|LEVEL,LEVEL,...]
//
// The game's own debug log goes to game.log in the output folder. The exit status is 1 when some
// level has a problem.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "board_capture.h"
#include "core/game_files.h"
#include "core/globals.h"
#include "engine/image.h"
#include "level_audit.h"
#include "level_chart.h"
#include "level_player.h"
#include "level_report.h"
#include "level_table.h"
#include "match3/chip.h"
#include "match3/main_game.h"
#include "tip_levels.h"

namespace {

struct Options {
    std::string game = SQ_GAME_DIR;
    std::string out = SQ_LEVELS_OUT;
    int first = 1, last = gameFiles::questLevelCount;
    int seeds = 12;
    int cap = 250;
    std::vector<int> captures;
};

std::vector<int> levelList(const std::string& text, const Options& options) {
    std::vector<int> levels;
    if (text == "showpieces") {
        for (int n = 10; n <= options.last; n += 10)
            levels.push_back(n);
        return levels;
    }
    for (size_t at = 0; at < text.size();) {
        const size_t comma = text.find(',', at);
        levels.push_back(std::atoi(text.substr(at, comma - at).c_str()));
        at = comma == std::string::npos ? text.size() : comma + 1;
    }
    return levels;
}

bool readOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--game")
            options.game = value;
        else if (name == "--out")
            options.out = value;
        else if (name == "--levels" &&
                 std::sscanf(value.c_str(), "%d-%d", &options.first, &options.last) == 2)
            continue;
        else if (name == "--seeds")
            options.seeds = std::max(1, std::atoi(value.c_str()));
        else if (name == "--cap")
            options.cap = std::max(1, std::atoi(value.c_str()));
        else if (name == "--capture")
            options.captures = levelList(value, options);
        else
            return false;
    }
    return argc % 2 == 1;
}

// The screen a board must fit, read from the game screen's own panel, buttons and frame.
ScreenArea screenArea() {
    TMainGame game;
    game.setup();
    ScreenArea area;
    area.right = 1024;
    area.top = engine::imageHeight(game.panel);
    area.bottom = 768;
    for (const auto& button : game.powerUp)
        if (button) area.bottom = std::min(area.bottom, button->y);
    area.frameThickness = engine::imageHeight(game.frame.frameImg[3]);
    return area;
}

std::vector<PlayResult> games(LevelPlayer& player, int level, PlayStyle style, const Options& options) {
    PlayLimits limits;
    limits.moveCap = options.cap;
    std::vector<PlayResult> results;
    for (int seed = 1; seed <= options.seeds; ++seed)
        results.push_back(player.play(level, style, seed, limits));
    return results;
}

LevelReport checkLevel(LevelPlayer& player, int number, const ScreenArea& area, const Options& options) {
    LevelReport report;
    report.number = number;
    report.facts = questFacts(number);
    AuditedLevel audited = loadAndAudit(number);
    report.present = audited.level != nullptr;
    if (report.present) {
        report.loaderNotes = audited.notes;
        report.background = audited.level->backgroundUrl;
        report.shape = measureBoard(*audited.level, area);
        player.inspect(number, report.start);
        report.greedy = summarise(games(player, number, PlayStyle::greedy, options));
        report.random = summarise(games(player, number, PlayStyle::random, options));
    }
    judgeLevel(report);
    return report;
}

void printLevel(FILE* out, const LevelReport& report) {
    std::fprintf(out,
                 "level %3d  %-20s greedy %5.1f swaps (most %3d, won %2d/%d)  random %5.1f (won %2d/%d)\n",
                 report.number, report.facts.region.c_str(), report.greedy.medianMoves,
                 report.greedy.worstMoves, report.greedy.won, report.greedy.games, report.random.medianMoves,
                 report.random.won, report.random.games);
}

void printNotes(FILE* out, const std::vector<LevelReport>& reports) {
    for (const auto& report : reports) {
        for (const auto& problem : report.problems)
            std::fprintf(out, "level %d PROBLEM: %s\n", report.number, problem.c_str());
        for (const auto& remark : report.remarks)
            std::fprintf(out, "level %d remark: %s\n", report.number, remark.c_str());
    }
}

// The five levels the greedy player needed most and least swaps for.
void printExtremes(FILE* out, std::vector<LevelReport> reports) {
    std::erase_if(reports, [](const LevelReport& report) { return report.greedy.won == 0; });
    std::stable_sort(reports.begin(), reports.end(), [](const LevelReport& a, const LevelReport& b) {
        return a.greedy.medianMoves > b.greedy.medianMoves;
    });
    const size_t shown = std::min<size_t>(5, reports.size());
    std::fprintf(out, "hardest:");
    for (size_t i = 0; i < shown; ++i)
        std::fprintf(out, " %d (%.1f)", reports[i].number, reports[i].greedy.medianMoves);
    std::fprintf(out, "\neasiest:");
    for (size_t i = 0; i < shown; ++i)
        std::fprintf(out, " %d (%.1f)", reports[reports.size() - 1 - i].number,
                     reports[reports.size() - 1 - i].greedy.medianMoves);
    std::fprintf(out, "\n");
}

bool captureBoards(FILE* out, const Options& options) {
    BoardCamera camera;
    if (!camera.open()) {
        std::fprintf(out, "no display for the pictures\n");
        return false;
    }
    bool all = true;
    for (int level : options.captures) {
        const std::string path = options.out + "/board-" + std::to_string(level) + ".png";
        const bool written = camera.capture(level, path);
        all = all && written;
        std::fprintf(out, "%s %s\n", written ? "picture" : "NO PICTURE of", path.c_str());
    }
    camera.close();
    return all;
}

// The first level of each thing a tip tells of, against the level the tip opens on.
bool checkTips(FILE* out, const Options& options) {
    TMainGame game;
    game._setupPowerUps();
    bool all = true;
    const auto levelAt = [](int n) { return loadAndAudit(n).level; };
    for (const TipLevel& check : checkTipLevels(levelAt, options.last, game.PowerUpOn)) {
        std::fprintf(out, "%s: first at level %d, tip %d opens at level %d%s\n", check.feature.c_str(),
                     check.firstLevel, check.tip, check.tipLevel,
                     check.agrees() ? "" : "  PROBLEM: they differ");
        all = all && check.agrees();
    }
    return all;
}

bool anyProblem(const std::vector<LevelReport>& reports) {
    return std::any_of(reports.begin(), reports.end(),
                       [](const LevelReport& report) { return !report.problems.empty(); });
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!readOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: levelcheck [--game DIR] [--out DIR] [--levels FIRST-LAST] [--seeds N] "
                             "[--cap SWAPS] [--capture showpieces|LEVEL,...]\n");
        return 2;
    }
    std::filesystem::create_directories(options.out);
    // The report goes where standard output went; the game's debug log goes to a file.
    FILE* out = fdopen(dup(STDOUT_FILENO), "w");
    if (!std::freopen((options.out + "/game.log").c_str(), "w", stdout)) return 2;
    gameDir = options.game + "/";
    LoadChips();
    const ScreenArea area = screenArea();
    LevelPlayer player;
    std::vector<LevelReport> reports;
    for (int number = options.first; number <= options.last; ++number) {
        reports.push_back(checkLevel(player, number, area, options));
        printLevel(out, reports.back());
        std::fflush(out);
    }
    markSpikes(reports);
    printNotes(out, reports);
    printExtremes(out, reports);
    const bool written = writeLevelTable(options.out + "/levels.csv", reports) &&
                         drawLevelChart(options.out + "/levels.png", reports, options.seeds);
    std::fprintf(out, "%s %s/levels.csv and levels.png\n", written ? "wrote" : "COULD NOT WRITE",
                 options.out.c_str());
    const bool tipsAgree = checkTips(out, options);
    const bool pictures = options.captures.empty() || captureBoards(out, options);
    std::fclose(out);
    return anyProblem(reports) || !written || !pictures || !tipsAgree ? 1 : 0;
}
