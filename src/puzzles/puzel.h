#pragma once
#include <memory>

#include "effects/particle.h"
#include "puzzles/artifact.h"

// One piece of the final jigsaw: a shard's picture lying somewhere on the screen. The player
// lifts it with a click (it casts a shadow while carried) and puts it down with another; put
// down close enough to its slot it snaps in with a burst of glitter and stays there.
class TPuzel {
  public:
    // A piece put down closer than this to its slot snaps in.
    static constexpr float snapDistance = 16.0f;

    ArtifactPtr art;
    // Top-left corner.
    float x = 0, y = 0;
    // Pieces are never turned.
    float rot = 0;
    // How far the piece is lifted (0 to 1, drives the shadow) and its target (1 while carried).
    float putPer = 0, dPutPer = 0;
    // The piece rests in its slot and can no longer be picked.
    int onPosition = 0;
    // The hover highlight and its target.
    float oA = 0, dOA = 0;

    void draw() const;
    // The lift and the highlight ease toward their targets; hovered tells whether the pointer
    // is over this piece.
    void update(bool hovered);
    // True when the pointer is on an opaque pixel of a piece not yet in its slot.
    bool isOver() const;
    // Drops the piece; close enough to its slot it snaps in and glitters into glitter.
    void PutDown(const ParticleListPtr& glitter);
    void PutUp();
    void Generate(const ParticleListPtr& glitter) const;

    // Animations settled: the lift and the highlight have reached their targets.
    bool settled() const { return putPer == dPutPer && oA == dOA; }
};

using PuzelPtr = std::shared_ptr<TPuzel>;
