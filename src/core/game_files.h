/*
 * Keeps the game's asset paths in two macro tables and expands each table more than once, so a
 * path is written in one row and every use follows it. The plain table becomes one string constant
 * per row, the numbered table one Numbered object per row, and all() expands both tables again to
 * list every path. Paths stay relative and keep "#LANG#": a Numbered object fills in "#N#" first,
 * then gameFile adds the game folder and the language. Each helper macro is undefined right after
 * its expansion, so none of them reaches a file that includes this header.
 */
#pragma once
#include <string>
#include <vector>

// The files of game/ that the code names, each name written once, relative to the game
// folder. The game loads them through gameFile, the asset generator writes its pictures, sounds
// and data under the same names, and the check of the assembled game finds every one. "#LANG#"
// stands for the language's folder; in a numbered file "#N#" stands for its number.
//
// The table is a list of rows handed to a macro, so that a renamed or added file is one edit
// here and every reader sees it. It includes nothing of the game, so the generator reads it too.

// Files the code names one by one: (name, path).
#define SQ_GAME_FILES(FILE)                                                                                  \
    FILE(cursorPicture, "gfx/gui/mouse.png")                                                                 \
    FILE(pointPicture, "gfx/point.png")                                                                      \
    FILE(windowIcon, "gfx/icon.png")                                                                         \
    FILE(fallbackFont, "fonts/default.ttf")                                                                  \
    FILE(gameFont, "gfx/fonts/font1.ttf")                                                                    \
    FILE(playerNames, "txt/#LANG#/name.txt")                                                                 \
    FILE(loadingBackground, "gfx/gui/loadingScreen/background.jpg")                                          \
    FILE(loadingBarEmpty, "gfx/gui/loadingScreen/bar0.png")                                                  \
    FILE(loadingBarFull, "gfx/gui/loadingScreen/bar1.png")                                                   \
    FILE(titleLogo, "gfx/gui/loadingScreen/#LANG#/logo.png")                                                 \
    FILE(plainCellPicture, "gfx/tiles/tile0.png")                                                            \
    FILE(goldCellPicture, "gfx/tiles/tile1.png")                                                             \
    FILE(cellFramePicture, "gfx/tiles/frame.png")                                                            \
    FILE(chainPicture, "gfx/tiles/chain1.png")                                                               \
    FILE(doubleChainPicture, "gfx/tiles/chain2.png")                                                         \
    FILE(chestPicture, "gfx/tiles/chest.png")                                                                \
    FILE(chipKinds, "data/chips.txt")                                                                        \
    FILE(powerUpData, "data/PowerUpsData.txt")                                                               \
    FILE(powerUpTexts, "txt/#LANG#/powerUps.txt")                                                            \
    FILE(powerUpLock, "gfx/gui/mainGame/lock.png")                                                           \
    FILE(powerUpCover, "gfx/gui/mainGame/powerup-cover.png")                                                 \
    FILE(hintArrow, "gfx/gui/mainGame/arrow.png")                                                            \
    FILE(powerUpPopUp, "gfx/gui/mainGame/popupmini.png")                                                     \
    FILE(explosivePicture, "gfx/gui/mainGame/explosive.png")                                                 \
    FILE(readySetGoCaption, "gfx/captions/#LANG#/readysetgo.png")                                            \
    FILE(victoryCaption, "gfx/captions/#LANG#/victory.png")                                                  \
    FILE(noCashCaption, "gfx/captions/#LANG#/noCash.png")                                                    \
    FILE(noMovesCaption, "gfx/captions/#LANG#/noMoves.png")                                                  \
    FILE(gameTopPanel, "gfx/gui/mainGame/up.png")                                                            \
    FILE(gameLayout, "gfx/gui/mainGame/#LANG#/mainGame.gui")                                                 \
    FILE(gameTexts, "txt/#LANG#/game.txt")                                                                   \
    FILE(optionsPanel, "gfx/gui/options/panel.png")                                                          \
    FILE(optionsLayout, "gfx/gui/options/#LANG#/options.gui")                                                \
    FILE(optionsTexts, "txt/#LANG#/options.txt")                                                             \
    FILE(menuBackdrop, "gfx/gui/mainMenu/back.jpg")                                                          \
    FILE(menuHero, "gfx/gui/mainMenu/hero.png")                                                              \
    FILE(menuFrame, "gfx/gui/mainMenu/nakladka.png")                                                         \
    FILE(menuLayout, "gfx/gui/mainMenu/#LANG#/mainMenu.gui")                                                 \
    FILE(menuTexts, "txt/#LANG#/mainMenu.txt")                                                               \
    FILE(popUpPanel, "gfx/gui/popUp/popup.png")                                                              \
    FILE(popUpLayout, "gfx/gui/popUp/#LANG#/popUp.gui")                                                      \
    FILE(nameEntryPanel, "gfx/gui/enterText/text-popup.png")                                                 \
    FILE(nameEntryLayout, "gfx/gui/enterText/#LANG#/enterText.gui")                                          \
    FILE(profileManagerPanel, "gfx/gui/profileManager/manager.png")                                          \
    FILE(profileManagerLayout, "gfx/gui/profileManager/#LANG#/profileManager.gui")                           \
    FILE(profileManagerTexts, "txt/#LANG#/profileManager.txt")                                               \
    FILE(summaryPanel, "gfx/gui/levelSummary/panel.png")                                                     \
    FILE(summaryLayout, "gfx/gui/levelSummary/#LANG#/levelSummary.gui")                                      \
    FILE(summaryTexts, "txt/#LANG#/summary.txt")                                                             \
    FILE(continuePanel, "gfx/gui/continueQuest/panel.png")                                                   \
    FILE(continueLayout, "gfx/gui/continueQuest/#LANG#/continueQuest.gui")                                   \
    FILE(continueTexts, "txt/#LANG#/resume.txt")                                                             \
    FILE(browserPanel, "gfx/gui/showLevels/panel.png")                                                       \
    FILE(browserLayout, "gfx/gui/showLevels/#LANG#/showLevels.gui")                                          \
    FILE(storyLayout, "gfx/gui/storyScreen/#LANG#/storyScreen.gui")                                          \
    FILE(storyPanel, "gfx/gui/storyScreen/panel.png")                                                        \
    FILE(storyPanelTop, "gfx/gui/storyScreen/panel-Up.png")                                                  \
    FILE(storyPanelBottom, "gfx/gui/storyScreen/panel-Down.png")                                             \
    FILE(storyButton, "gfx/gui/storyScreen/button.png")                                                      \
    FILE(storyTexts, "txt/#LANG#/story.txt")                                                                 \
    FILE(tutorialLayout, "gfx/gui/tutorial/#LANG#/tutorial.gui")                                             \
    FILE(tutorialPanel, "gfx/gui/tutorial/panel.png")                                                        \
    FILE(tutorialTexts, "txt/#LANG#/tutorial.txt")                                                           \
    FILE(tipList, "data/tips.txt")                                                                           \
    FILE(soundList, "data/globalSnd.txt")                                                                    \
    FILE(mapPicture, "gfx/gui/mapScreen/map.jpg")                                                            \
    FILE(mapPanel, "gfx/gui/mapScreen/panel.png")                                                            \
    FILE(mapBubble, "gfx/gui/mapScreen/overPanel.png")                                                       \
    FILE(mapStageMarker, "gfx/gui/mapScreen/stageImg1.png")                                                  \
    FILE(mapWizard, "gfx/gui/mapScreen/wizard.png")                                                          \
    FILE(mapShard, "gfx/gui/mapScreen/shard.png")                                                            \
    FILE(mapLayout, "gfx/gui/mapScreen/#LANG#/mapScreen.gui")                                                \
    FILE(mapLevelPoints, "data/levels.txt")                                                                  \
    FILE(mapWaterPoints, "data/mapPoints/mapWater-points.txt")                                               \
    FILE(creditsTexts, "txt/#LANG#/credits.txt")                                                             \
    FILE(artifactCatalogue, "data/artifacts.txt")                                                            \
    FILE(artifactBackground, "gfx/gui/artifact/back.jpg")                                                    \
    FILE(artifactGhost, "gfx/gui/artifact/ghost.png")                                                        \
    FILE(artifactPanel, "gfx/gui/artifact/panel.png")                                                        \
    FILE(artifactAwardLayout, "gfx/gui/artifact/#LANG#/giveArt.gui")                                         \
    FILE(artifactScreenLayout, "gfx/gui/artifact/#LANG#/artScreen.gui")                                      \
    FILE(jigsawLayout, "gfx/gui/artifact/#LANG#/puzzle.gui")                                                 \
    FILE(artifactTexts, "txt/#LANG#/artScreen.txt")                                                          \
    FILE(jigsawTexts, "txt/#LANG#/puzzle.txt")                                                               \
    FILE(pickerPanel, "gfx/gui/puzzlePicker/back.png")                                                       \
    FILE(pickerShadow, "gfx/gui/puzzlePicker/shadow.png")                                                    \
    FILE(pickerHover, "gfx/gui/puzzlePicker/over.png")                                                       \
    FILE(pickerLayout, "gfx/gui/puzzlePicker/#LANG#/puzzlePicker.gui")                                       \
    FILE(pickerTexts, "txt/#LANG#/puzzlePicker.txt")                                                         \
    FILE(puzzleNames, "txt/#LANG#/backgroundsNames.txt")                                                     \
    FILE(pairsBackground, "gfx/gui/puzzles/back.jpg")                                                        \
    FILE(pairsFrame, "gfx/gui/puzzles/frame.png")                                                            \
    FILE(pairsPopUp, "gfx/gui/puzzles/popup.png")                                                            \
    FILE(pairsLayout, "gfx/gui/puzzles/#LANG#/puzzle.gui")                                                   \
    FILE(pairsWinLayout, "gfx/gui/puzzles/#LANG#/miniWin.gui")                                               \
    FILE(pairsTexts, "txt/#LANG#/puzzlesMini.txt")

// Files of one name with a number: (name, pattern, first number, last number).
#define SQ_NUMBERED_GAME_FILES(FILES)                                                                        \
    FILES(questLevelFile, "data/levels/level-#N#.txt", 1, gameFiles::questLevelCount)                        \
    FILES(storyFile, "data/story#N#.txt", 0, 11)                                                             \
    FILES(comboCaption, "gfx/captions/#LANG#/combo#N#.png", 1, 5)                                            \
    FILES(powerUpButton, "gfx/gui/mainGame/powerUp#N#.png", 0, 3)                                            \
    FILES(levelBackground, "gfx/backgrounds/background-#N#.jpg", 1, 10)                                      \
    FILES(mapStageIcon, "gfx/gui/mapScreen/stage-#N#.png", 1, 10)                                            \
    FILES(shardPicture, "gfx/gui/artifact/shard-#N#.png", 1, 10)                                             \
    FILES(pairsPicture, "gfx/gui/puzzles/levels/level-#N#.jpg", 1, 10)                                       \
    FILES(pairsThumbnail, "gfx/gui/puzzlePicker/level-#N#.png", 1, 10)

namespace gameFiles {

// The quest's levels are numbered 1 to questLevelCount.
inline constexpr int questLevelCount = 100;
// The Sunstone's shards are numbered 1 to shardCount, one for each ten levels of the quest.
inline constexpr int shardCount = 10;

// A family of files that differ only in a number from first to last.
struct Numbered {
    // Points at the string literal of the table row, so the object owns nothing and can stay
    // constexpr. The pattern must hold "#N#": operator() searches for it, and without it find
    // returns std::string::npos and replace throws std::out_of_range.
    const char* pattern;
    // Both bounds are inclusive: all() lists every number from first through last, so storyFile (0
    // to 11) gives 12 paths and questLevelFile (1 to questLevelCount) gives 100. operator() checks
    // neither bound, so a number outside them still yields a path, just one that no row of the
    // table lists.
    int first, last;

    // The name of number n.
    std::string operator()(int n) const {
        // Copies the pattern into a string of its own, because replace edits in place and the
        // literal is shared by every call and by all(); each call therefore returns an independent
        // path.
        std::string path = pattern;
        // Finds only the first "#N#", so a pattern holding two would keep the second one. Any
        // "#LANG#" in the pattern is left as it is, for gameFile to resolve later.
        const auto at = path.find("#N#");
        // Swaps the three characters of "#N#" for the number in plain decimal, with no padding:
        // questLevelFile(7) gives "data/levels/level-7.txt" and comboCaption(3) gives
        // "gfx/captions/#LANG#/combo3.png". A negative n keeps its minus sign, as std::to_string
        // writes it.
        return path.replace(at, 3, std::to_string(n));
    }
};

// Turns a row into a namespace-scope constant of the row's name holding its path, so callers write
// gameFiles::soundList instead of repeating the literal. inline lets many source files include the
// header while each constant stays a single entity, and constexpr makes it usable at compile time.
// The values are relative paths that may still hold "#LANG#", so they go through gameFile before
// any file is opened.
#define SQ_NAME_GAME_FILE(name, path) inline constexpr const char* name = path;
// Expands the plain table, one constant per row. The numbered table is expanded the same way just
// below, into Numbered constants; that expansion has to stay below questLevelCount, because the
// questLevelFile row names gameFiles::questLevelCount as its last number and macro text is only
// looked up where it is expanded.
SQ_GAME_FILES(SQ_NAME_GAME_FILE)
#undef SQ_NAME_GAME_FILE

#define SQ_NAME_NUMBERED_GAME_FILES(name, pattern, from, to)                                                 \
    inline constexpr Numbered name{pattern, from, to};
SQ_NUMBERED_GAME_FILES(SQ_NAME_NUMBERED_GAME_FILES)
#undef SQ_NAME_NUMBERED_GAME_FILES

// Every file of the table, the numbered ones once per number, "#LANG#" still in place.
inline std::vector<std::string> all() {
    // A new vector on every call, filled in table order: first the plain rows, then each numbered
    // family from its first number to its last. Nothing removes duplicates, so a path written in
    // two rows would be listed twice, and every entry keeps "#LANG#" unresolved.
    std::vector<std::string> files;
// The helper macro is defined inside the function body, which works because the preprocessor
// ignores scope. It is undefined right after its one use, like the other helpers, so its name
// never reaches a file that includes this header.
#define SQ_LIST_GAME_FILE(name, path) files.emplace_back(path);
    // One emplace_back per plain row. The numbered rows follow through a loop that reads its
    // bounds from the Numbered constant (name.first, name.last) and builds each path with that
    // constant's operator(), so the constant and the listed paths always agree; a family whose
    // last number were below its first would add nothing.
    SQ_GAME_FILES(SQ_LIST_GAME_FILE)
#undef SQ_LIST_GAME_FILE
#define SQ_LIST_NUMBERED_GAME_FILES(name, pattern, from, to)                                                 \
    for (int n = name.first; n <= name.last; ++n)                                                            \
        files.push_back(name(n));
    SQ_NUMBERED_GAME_FILES(SQ_LIST_NUMBERED_GAME_FILES)
#undef SQ_LIST_NUMBERED_GAME_FILES
    return files;
}

} // namespace gameFiles
