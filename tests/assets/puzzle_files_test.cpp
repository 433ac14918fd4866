#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_files.h"
#include "game_folder.h"

// The picture puzzles' texts and layouts in the assembled game: the lines the screens read, the
// buttons they answer, and where those buttons stand on the pictures around them.

using namespace gamefolder;

namespace {

Rect elementRect(const std::string& layout, const std::string& id) {
    const auto elements = layoutElementsById(root() / layout);
    const auto found = elements.find(id);
    if (found == elements.end()) return {};
    const Size size = pictureSize(found->second.picture);
    return {found->second.x, found->second.y, static_cast<double>(size.width),
            static_cast<double>(size.height)};
}

// The puzzle's grid of 8 x 6 tiles of 95 pixels.
const Rect grid{132, 69, 760, 570};

} // namespace

TEST(PuzzleFiles, TextsHoldTheLinesTheScreensRead) {
    const std::vector<std::pair<std::string, int>> texts = {
        {"txt/en/puzzlePicker.txt", 2}, {"txt/en/puzzlesMini.txt", 2}, {"txt/en/backgroundsNames.txt", 10}};
    for (const auto& [file, lines] : texts) {
        const std::vector<std::string> text = textLines(root() / file);
        ASSERT_GE(static_cast<int>(text.size()), lines) << file;
        for (int line = 0; line < lines; ++line)
            EXPECT_FALSE(text[static_cast<size_t>(line)].empty()) << file << " line " << line + 1;
    }
}

TEST(PuzzleFiles, LayoutsHaveTheirButtonsAndMenuStandsOffTheGrid) {
    const std::vector<std::pair<std::string, std::string>> buttons = {
        {"gfx/gui/puzzlePicker/en/puzzlePicker.gui", "OK"},
        {"gfx/gui/puzzles/en/puzzle.gui", "MENU"},
        {"gfx/gui/puzzles/en/miniWin.gui", "OK"}};
    for (const auto& [layout, id] : buttons) {
        const std::vector<std::string> ids = layoutIds(root() / layout);
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << layout << " " << id;
    }
    const Rect menu = elementRect("gfx/gui/puzzles/en/puzzle.gui", "MENU");
    EXPECT_GT(menu.w * menu.h, 0);
    EXPECT_FALSE(menu.overlaps(grid)) << "MENU lies on the tiles";
    EXPECT_TRUE(menu.inside(Rect{0, 0, 1024, 768}));
    // The picker's OK lies below the thumbnails of the bottom row.
    const Rect ok = elementRect("gfx/gui/puzzlePicker/en/puzzlePicker.gui", "OK");
    EXPECT_GE(ok.y, 494 + 116);
    EXPECT_LE(ok.y + ok.h, 768);
}

TEST(PuzzleFiles, ThePopupHoldsItsWordsAndItsOkButtonClearOfTheShrunkPicture) {
    // The popup, centred on (512, 384), frames the picture shrunk to 361 x 271 around (512, 390).
    const Size popup = pictureSize(root() / gameFiles::pairsPopUp);
    const Rect popupRect{512 - popup.width / 2.0, 384 - popup.height / 2.0, static_cast<double>(popup.width),
                         static_cast<double>(popup.height)};
    const Rect shrunk{512 - 180.5, 390 - 135.5, 361, 271};
    // Its words stand on it at y 190, above the picture.
    EXPECT_LE(popupRect.y, 190);
    const Rect ok = elementRect("gfx/gui/puzzles/en/miniWin.gui", "OK");
    EXPECT_TRUE(ok.inside(popupRect));
    EXPECT_FALSE(ok.overlaps(shrunk)) << "OK lies on the picture";
}
