#pragma once
#include "canvas.h"
#include "style.h"

#include <vector>

// The Sunstone as the quest's end shows it: a great oval jewel of living
// amber light, cut into many facets, held in a beaded gold setting. Both
// pictures fill the stone's frame of sunstone_cut.h, and both are exactly as
// opaque as its outline, pixel by pixel, so the shards cut from the one cover
// the other with nothing left over.

// The whole stone, before it breaks.
CanvasPtr paintWholeStone();

// The empty place the stone leaves: a dark recess of the same outline, with the
// setting's ring and the cracks between the shards faintly engraved in it.
CanvasPtr paintEmptySilhouette(const std::vector<std::vector<Pt>>& cracks);

// Makes everything on the canvas exactly as opaque as the stone's outline.
void cutToOutline(Canvas& canvas);
