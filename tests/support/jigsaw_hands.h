#pragma once
#include <memory>

#include "support/state_script.h"

class TPuzel;

// What a player's hand does on the final jigsaw: where a piece can be taken hold of, and the
// clicks that carry every piece into its slot.
namespace sqtest {

struct Spot {
    float x = 0, y = 0;
};

// The jigsaw's piece of that shard; null (and a failure) when there is none.
std::shared_ptr<TPuzel> jigsawPiece(int id);

// True when the pixel at this screen point is opaque on the piece where it lies.
bool opaqueAt(const TPuzel& piece, int x, int y);

// True when the pointer probe at this screen point touches an opaque pixel of the piece: the
// probe's own size counts.
bool probeTouches(const TPuzel& piece, int x, int y);

// The opaque point nearest the middle of the piece that no other loose piece reaches: a click
// there takes hold of this piece.
Spot grip(const TPuzel& piece);

// Once the jigsaw has faded in, carries the first count pieces of the catalogue one after
// another into their slots.
void carryPiecesHome(StateScript& script, Harness& h, int count);

// Once the jigsaw has faded in, carries every piece into its slot.
void solveTheJigsaw(StateScript& script, Harness& h);

} // namespace sqtest
