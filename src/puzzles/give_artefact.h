#pragma once
#include <string>

#include "core/sliding_panel.h"
#include "effects/particle.h"
#include "engine/font.h"
#include "engine/image.h"
#include "puzzles/artifact.h"

// The award of a shard over the map: a panel rises over the darkened screen behind it with the
// stone's silhouette and the shards found so far; the new shard materialises in its place in a
// golden glitter. OK lowers the panel; the shard is then the player's.
class TGiveArtefact : public TSlidingPanel {
  public:
    engine::ImagePtr ghost;
    ArtifactPtr artifact;
    // The glitter of the new shard, drawn with the panel's slide.
    ParticleListPtr showParticles = std::make_shared<ParticleList>();
    std::string txtYouFound;
    engine::FontPtr font;
    // How far the new shard has materialised, 0 to 1.
    float newP = 0.0f;
    // When the next burst of glitter is due.
    int timex = 0;

    void setup() override;
    void prepare(TEkran& behind, const ArtifactPtr& shard);
    // Runs the award over behind until the panel has slid away; the shard is then the current
    // player's. Returns 0.
    int mainloop(TEkran& behind, const ArtifactPtr& shard);
    void draw() override;
    void _drawPanel();
    // The materialising glitter, once the panel is up.
    void _updateNewArtifact();
    void goOk();

  protected:
    void updateScreen() override;
};

// Awards the shard of that id over behind, when the current player does not hold it yet, and
// saves the game at once; otherwise (or without such a shard) nothing happens.
void awardArtifact(int id, TEkran& behind);
