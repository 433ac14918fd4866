/*
 * Finds and moves pieces of the art puzzle the way a player's hand would. jigsawPiece finds a
 * piece by its shard id. grip scans a piece for the point nearest its middle that is solid and not
 * reached by the pointer probe on any other loose piece. carryPiecesHome adds a pick step and a
 * drop step for each catalogue entry. All points are screen coordinates, and each piece's x and y
 * give its offset on screen.
 */
#include "support/jigsaw_hands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/globals.h"
#include "puzzles/art_puzzle.h"
#include "puzzles/artifact.h"
#include "shell/control.h"

namespace sqtest {

std::shared_ptr<TPuzel> jigsawPiece(int id) {
    for (const auto& piece : artPuzzle->puzzle.members())
        if (piece->art->id == id) return piece;
    ADD_FAILURE() << "no piece " << id;
    return nullptr;
}

bool opaqueAt(const TPuzel& piece, int x, int y) {
    // Only a fully opaque pixel counts here, while probeTouches counts any alpha above zero.
    return engine::imageAlpha(piece.art->img, x - static_cast<int>(piece.x), y - static_cast<int>(piece.y)) ==
           255;
}

bool probeTouches(const TPuzel& piece, int x, int y) {
    // Half the probe's width plus one; a probe 9 pixels wide gives reach 5, so an 11 by 11 square
    // is tested.
    const int reach = engine::imageWidth(pointImage) / 2 + 1;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (engine::imageAlpha(piece.art->img, x + dx - static_cast<int>(piece.x),
                                   y + dy - static_cast<int>(piece.y)) != 0)
                return true;
    return false;
}

namespace {

bool solidAround(const TPuzel& piece, int x, int y) {
    return opaqueAt(piece, x, y) && opaqueAt(piece, x - 4, y) && opaqueAt(piece, x + 4, y) &&
           opaqueAt(piece, x, y - 4) && opaqueAt(piece, x, y + 4);
}

// Pieces already in their slots are left out, since only loose pieces compete for the click.
bool clearOfOthers(const TPuzel& piece, int x, int y) {
    for (const auto& other : artPuzzle->puzzle.members())
        if (other.get() != &piece && !other->onPosition && probeTouches(*other, x, y)) return false;
    return true;
}

} // namespace

// Candidates no nearer than the best so far are skipped before the costly pixel tests. If none is
// found, a failure is recorded and (0, 0) is returned.
Spot grip(const TPuzel& piece) {
    const int w = piece.art->width(), h = piece.art->height();
    std::optional<Spot> best;
    float bestDistance = 1e9f;
    for (int v = 0; v < h; ++v)
        for (int u = 0; u < w; ++u) {
            const int x = static_cast<int>(piece.x) + u, y = static_cast<int>(piece.y) + v;
            const float d = std::hypot(static_cast<float>(u - w / 2), static_cast<float>(v - h / 2));
            if (d >= bestDistance || !solidAround(piece, x, y) || !clearOfOthers(piece, x, y)) continue;
            bestDistance = d;
            best = Spot{static_cast<float>(x), static_cast<float>(y)};
        }
    EXPECT_TRUE(best) << "no free opaque point on piece " << piece.art->id;
    return best.value_or(Spot{});
}

// Only the first count pieces are handled, or fewer if the catalogue is shorter. Pick and drop
// steps alternate piece by piece, and h is captured by reference, so it must outlive the script.
void carryPiecesHome(StateScript& script, Harness& h, int count) {
    const auto& shards = catalogue().members();
    for (size_t k = 0; k < shards.size() && static_cast<int>(k) < count; ++k) {
        const int id = shards[k]->id;
        script.when(
            "pick piece " + std::to_string(id),
            [] { return lastScreen == "Puzzle" && artPuzzle->fade == 0 && !artPuzzle->clickedPuzel; },
            [&h, id] {
                const Spot at = grip(*jigsawPiece(id));
                h.at(h.frame() + 1).click(at.x, at.y);
            });
        script.when(
            "drop piece " + std::to_string(id), [id] { return artPuzzle->clickedPuzel == jigsawPiece(id); },
            [&h, id] {
                const auto piece = jigsawPiece(id);
                const TDim slot = TArtifact::slotOf(id);
                // The pointer moves by the gap between the piece and its slot. With the piece at
                // (100, 200), the slot at (300, 250) and the mouse at (130, 220), the click comes
                // at (330, 270).
                h.at(h.frame() + 1).click(mouse.x + slot.x - piece->x, mouse.y + slot.y - piece->y);
            });
    }
}

void solveTheJigsaw(StateScript& script, Harness& h) {
    carryPiecesHome(script, h, catalogue().count());
}

} // namespace sqtest
