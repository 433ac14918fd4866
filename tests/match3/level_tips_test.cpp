#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "match3/level_tips.h"

namespace {

// The quest's first levels bring the swap and gold-cell tips together, level 3 the hints, the
// power-up levels their own tips; other levels bring none.
TEST(LevelTips, EachLevelBringsItsTipsInOrder) {
    const std::array<int, 4> powerUpOn{6, 10, 16, 25};
    struct Case {
        int level;
        std::vector<int> tips;
    } cases[] = {{1, {1, 2}}, {2, {}}, {3, {3}}, {6, {4}}, {7, {9}}, {10, {5}}, {12, {}}, {25, {7}}, {0, {}}};
    for (const Case& c : cases)
        EXPECT_EQ(levelTips::tipsOfLevel(c.level, powerUpOn), c.tips) << "level " << c.level;
}

// The record reads back what was written, and a damaged one keeps only its sound numbers.
TEST(LevelTips, TheRecordOfTipsShownReadsBackAndSkipsDamage) {
    EXPECT_EQ(levelTips::shownTipsText({9, 1, 4}), "1 4 9");
    EXPECT_EQ(levelTips::shownTipsFromText("1 4 9"), (std::set<int>{1, 4, 9}));
    EXPECT_EQ(levelTips::shownTipsText({}), "");
    struct Case {
        std::string text;
        std::set<int> tips;
    } cases[] = {
        {"", {}}, {"  2   3 ", {2, 3}}, {"3 x 200 -1 0 4", {3, 4}}, {"99999999999999 5", {5}}, {"7,8", {}}};
    for (const Case& c : cases)
        EXPECT_EQ(levelTips::shownTipsFromText(c.text), c.tips) << '"' << c.text << '"';
}

} // namespace
