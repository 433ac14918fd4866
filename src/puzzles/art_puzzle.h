#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/ekran.h"
#include "effects/particle.h"
#include "engine/font.h"
#include "engine/image.h"
#include "engine/list.h"
#include "gui/records.h"
#include "puzzles/puzel.h"
#include "puzzles/puzzle_win.h"

// The final jigsaw after the last level: the ten shards lie scattered around the silhouette of
// the Sunstone, and the player carries them one by one into place. When every piece rests in its
// slot golden rain falls, the closing panel opens a second later, and the last chapter of the
// story follows. MENU opens the options over the jigsaw; leaving for the main menu keeps nothing,
// the next visit scatters the pieces again.
class TArtPuzzle : public TEkran {
  public:
    engine::ImagePtr back, ghost;
    // Bottom-most piece first: the drawing order.
    engine::List<TPuzel> puzzle;
    // Where the pieces start, by the shard's place in the catalogue.
    std::vector<TDim> dim;
    TPuzzleWin puzzleWin;
    // The snap glitter.
    ParticleListPtr myParticles = std::make_shared<ParticleList>();
    std::string txtTitle;
    engine::FontPtr font;
    // The piece under the pointer, and the piece being carried.
    PuzelPtr overPuzzel, clickedPuzel;
    // Where the carried piece lies from the pointer.
    int uchwytX = 0, uchwytY = 0;
    // The loose piece the keys have chosen, and where the carried piece was lifted from.
    PuzelPtr keyPuzzel;
    float liftedX = 0, liftedY = 0;
    // Set when the player leaves for the main menu.
    int dontShowCredits = 0;
    // 0 while playing; once solved, when the closing panel opens.
    int waitTime = 0;
    // When the golden rain falls next.
    int partTime = 0;

    // Rank of a's shard minus rank of b's.
    static int SortFunc(const TPuzel& a, const TPuzel& b);

    void setup() override;
    void prepare();
    // Runs the jigsaw; returns SCREEN_STORY with the last chapter loaded once it is solved, or
    // where the options sent the player.
    int mainloop();
    void draw() override;
    void SortPuzzles();
    void _updatePuzzles();
    void _updateWinOrLose();
    void _updateWin();
    // Solved: the closing panel opens a second from now.
    void Win();
    // The golden rain over the solved stone.
    void Generate();
    void _drawBack();
    void _drawPuzzels();
    void goMenu();

  protected:
    void updateScreen() override;

  private:
    // The shard ids in drawing order at the last listing written to the log.
    std::vector<int> listedOrder;
    void scatterPieces();
    void placeUnseen(TPuzel& piece);
    // Frames an arrow key has been held while a piece is carried.
    int arrowHeld = 0;
    void pickUnderPointer();
    void pickUp(const PuzelPtr& piece);
    void carry();
    void putDown();
    // Escape while carrying: the piece goes back where it was lifted from.
    void putBack();
    void letGo();
    // The keyboard's part of the frame; false when the pointer has it (no key used since the
    // mouse last moved, or a click this frame).
    bool steerWithKeys();
    void chooseWithKeys(int tabs, int dx, int dy, bool press);
    void carryWithKeys(int tabs, bool press);
    // The carried piece jumps to the next (or previous) slot still empty.
    void jumpToFreeSlot(int tabs);
    void glideWithArrows();
    // The pieces not yet in their slots, by shard id.
    std::vector<PuzelPtr> loosePieces() const;
    void _drawKeyChoice() const;
    void logOrderWhenChanged();
};
