/*
 * Works out which tips a level brings and converts the set of shown tips to and from the text a
 * profile stores. tipsOfLevel checks the fixed tip levels in tip order and adds tips 4 to 7 for
 * the four power-up levels. The text holds the set's numbers in ascending order, separated by
 * single blanks.
 */
#include "match3/level_tips.h"

#include <sstream>

namespace levelTips {

namespace {

// No tips file the game makes comes near this; larger numbers in a record are damage.
constexpr int mostTips = 99;

} // namespace

std::vector<int> tipsOfLevel(int level, const std::array<int, 4>& powerUpOn) {
    std::vector<int> tips;
    if (level == swappingLevel) tips.push_back(swapping);
    if (level == goldCellsLevel) tips.push_back(goldCells);
    if (level == hintsAndClockLevel) tips.push_back(hintsAndClock);
    for (size_t n = 0; n < powerUpOn.size(); ++n)
        if (level == powerUpOn[n]) tips.push_back(firstPowerUp + static_cast<int>(n));
    if (level == obstaclesLevel) tips.push_back(obstacles);
    return tips;
}

std::string shownTipsText(const std::set<int>& shown) {
    std::string text;
    for (int tip : shown)
        text += (text.empty() ? "" : " ") + std::to_string(tip);
    return text;
}

std::set<int> shownTipsFromText(const std::string& text) {
    std::set<int> shown;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        // Words longer than two characters or holding a non-digit are skipped, so stoi only ever
        // reads 0 to 99.
        if (word.size() > 2 || word.find_first_not_of("0123456789") != std::string::npos) continue;
        const int tip = std::stoi(word);
        if (tip >= 1 && tip <= mostTips) shown.insert(tip);
    }
    return shown;
}

} // namespace levelTips
