#pragma once
#include <string>

#include "core/ekran.h"
#include "engine/font.h"
#include "engine/image.h"
#include "puzzles/artifact.h"

// The collection of the shards the player has found, each in its place on the silhouette of the
// Sunstone; a newly found shard flies in from the centre of the screen, turning and growing, to
// its slot. It fades in over the screen that opened it and fades out on "continue".
class TArtifactScreen : public TEkran {
  public:
    engine::ImagePtr back;
    TEkran* ekran = nullptr;
    ArtifactPtr newArtifact;
    engine::FontPtr font;
    std::string txtTitle;

    void setup() override;
    // Shard id flies in when the player does not hold it yet; 0 shows the collection only.
    void prepare(TEkran* behind, int id);
    // Runs the collection over behind until the player continues; a shard still in flight then
    // lands at once. Returns 0.
    int mainloop(TEkran& behind, int id);
    void draw() override;

  protected:
    void updateScreen() override;
};
