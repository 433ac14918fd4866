#pragma once
#include "asset_sink.h"

#include <vector>

// The screens around the Sunstone's shards: the hall where the collection is
// shown and the jigsaw is played, and the panel of the award and of the end.

// The collection's background (1024 x 768): the hall of the Sun Temple at dusk
// with the empty place of the stone painted in at its spot, since the
// collection draws nothing there itself.
CanvasPtr collectionBackground(Canvas& emptySilhouette);

// The panel that rises over the map with a new shard and over the finished
// jigsaw: 896 wide, its card ending above the screen's foot when its top lies
// at y 56 (award) or 53 (its handle 715 px down, drawn at the screen's foot).
CanvasPtr artifactPanel();

struct ArtifactPictures {
    Canvas& back;
    Canvas& ghost;
    Canvas& panel;
    const std::vector<CanvasPtr>& shards; // by id 1 to 10
};

// For the contact sheet: the screens as a player sees them — the award with
// some shards found, the collection half full, the jigsaw at its start and solved.
void previewArtifactScreens(AssetSink& sink, const ArtifactPictures& pictures);
