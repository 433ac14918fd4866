#include <gtest/gtest.h>

#include "game_folder.h"

// The story files and the tips the game loads by number name pictures that exist and text lines that
// their text files hold.

namespace fs = std::filesystem;
using namespace gamefolder;

namespace {

// A line number of a text file that holds a text there.
void expectTextLine(const std::vector<std::string>& lines, int line, const std::string& where) {
    ASSERT_GE(line, 1) << where;
    ASSERT_LE(line, int(lines.size())) << where;
    EXPECT_FALSE(lines[line - 1].empty()) << where << " line " << line;
}

std::string storyFile(int n) {
    return "data/story" + std::to_string(n) + ".txt";
}

} // namespace

TEST(StoryFiles, EveryStoryHasTwoToFourPagesWithTheirPicturesTextsAndWhereItLeads) {
    // Story 0 starts the quest on the map, 1 to 10 lead into their level, 11 into the credits.
    std::vector<std::string> ends(12, "MAIN_GAME");
    ends[0] = "MAPA";
    ends[11] = "CREDITS";
    const std::vector<std::string> texts = textLines(root() / "txt/en/story.txt");
    for (int n = 0; n <= 11; ++n) {
        ASSERT_TRUE(fs::is_regular_file(root() / storyFile(n))) << storyFile(n);
        DataValues story = readDataFile(root() / storyFile(n));
        EXPECT_EQ(dataText(story, "story::atend"), ends[n]) << storyFile(n);
        int pages = dataNumber(story, "story::i");
        EXPECT_GE(pages, 2) << storyFile(n);
        EXPECT_LE(pages, 4) << storyFile(n);
        for (int k = 1; k <= pages; ++k) {
            const std::string key = "story::part" + std::to_string(k) + "::";
            const std::string where = storyFile(n) + " page " + std::to_string(k);
            Size picture = pictureSize(root() / dataText(story, key + "img"));
            EXPECT_EQ(picture.width, 1024) << where << " " << dataText(story, key + "img");
            EXPECT_EQ(picture.height, 768) << where << " " << dataText(story, key + "img");
            int side = dataNumber(story, key + "side");
            EXPECT_TRUE(side >= 0 && side <= 7) << where << " side " << side;
            expectTextLine(texts, dataNumber(story, key + "txt"), where);
        }
    }
}

TEST(TipFiles, EveryTipNamesItsTitleTextsAndPictures) {
    const std::vector<std::string> texts = textLines(root() / "txt/en/tutorial.txt");
    DataValues tips = readDataFile(root() / "data/tips.txt");
    int count = dataNumber(tips, "tips::i");
    // The game opens tips 1 to 10: the lessons of levels 1 to 3, the four power-ups, the map,
    // level 12 and the picture puzzle.
    ASSERT_GE(count, 10);
    for (int t = 1; t <= count; ++t) {
        const std::string key = "tips::tip" + std::to_string(t) + "::", where = "tip " + std::to_string(t);
        expectTextLine(texts, dataNumber(tips, key + "title"), where + " title");
        int blocks = dataNumber(tips, key + "texts"), pictures = dataNumber(tips, key + "images");
        EXPECT_TRUE(blocks >= 1 && blocks <= 3) << where << " texts " << blocks;
        EXPECT_TRUE(pictures >= 1 && pictures <= 3) << where << " pictures " << pictures;
        for (int k = 1; k <= blocks; ++k) {
            const std::string block = key + "txt" + std::to_string(k);
            expectTextLine(texts, dataNumber(tips, block), where + " text " + std::to_string(k));
            EXPECT_GT(dataNumber(tips, block, 3), 0) << where << " text " << k << " wrap width";
            EXPECT_GE(dataNumber(tips, key + "txtfont" + std::to_string(k)), 0) << where << " text " << k;
        }
        for (int k = 1; k <= pictures; ++k) {
            const std::string path = dataText(tips, key + "img" + std::to_string(k));
            EXPECT_GT(pictureSize(root() / path).width, 0) << where << " picture " << k << " " << path;
        }
    }
}
