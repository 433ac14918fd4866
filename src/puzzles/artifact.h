#pragma once
#include <memory>
#include <string>

#include "core/game_files.h"
#include "effects/particle.h"
#include "engine/image.h"
#include "engine/list.h"
#include "engine/pixmap.h"
#include "gui/records.h"

class TArtifact;
using ArtifactPtr = std::shared_ptr<TArtifact>;
using ArtifactList = engine::List<TArtifact>;

class TProfile;

// One shard of the Sunstone: its picture (and the pixels behind it, for the glitter that shows
// only on the stone), the place it flies to on the collection screen and its flight. The
// catalogue holds one object per shard; a profile's collected list shares these same objects.
class TArtifact : public std::enable_shared_from_this<TArtifact> {
  public:
    // Ids run from 1 to this one; only they have a slot, a rank and an award place.
    static constexpr int maxId = gameFiles::shardCount;

    int id = 0;
    // Read for its size with the catalogue; its pixels are decoded when it is first drawn.
    engine::ImagePtr img;
    // Flight target: the picture's centre when it rests in its slot.
    int x = 0, y = 0;
    // Flight progress: 1 at rest in its slot.
    float per = 1.0f;
    // Current flight position (the picture's centre).
    float xx = 0, yy = 0;
    // The scale the flight starts at.
    float scale = 1.0f;
    // Start, end and control point of the flight curve.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;

    // Reads the catalogue "data/artifacts.txt" into catalogue(), replacing what it held.
    static void Setup();
    // The slot of a shard (top-left corner on the collection screen and the jigsaw), its drawing
    // rank in the jigsaw (1 on top) and its place on the award panel; (0, 0) and 0 outside 1..maxId.
    static TDim slotOf(int id);
    static int rankOf(int id);
    static TDim awardPlaceOf(int id);

    // The silhouette shows the empty slots; a shard itself adds nothing to it.
    void drawDark() const {}
    // At rest: the picture at its slot. In flight: turning and growing at the flight position.
    void draw() const;
    // Moves the flight one frame on. A flight that has already landed is handed to the collector
    // instead (Destroy), and the call answers true: the flight is over.
    bool update(TProfile* collector);
    // A new flight from the screen's centre to the slot, pulled toward a random corner.
    void ResetStart();
    // Gives the landed shard to the collector, unless it holds it already.
    void Destroy(TProfile* collector);

    // The picture with its top-left corner at (left, top) under the drawing state's scale.
    void drawTopLeft(float left, float top) const;
    int width() const;
    int height() const;
    // The picture's pixels as its file holds them, read when the glitter first asks for them;
    // null when the picture cannot be decoded.
    const engine::PixmapPtr& pixels() const;

    // The file of the picture.
    std::string pictureFile;

  private:
    mutable engine::PixmapPtr pm;
    mutable bool pixelsRead = false;
};

// Every shard of "data/artifacts.txt", in file order.
ArtifactList& catalogue();
// The catalogue's own shard of that id; null when there is none.
ArtifactPtr findArtifact(int id);

// One attempt of the glitter that makes a shard shine: a pixel of the shard's picture picked at
// random; where it is clear, nothing. Otherwise a golden spark that swells and fades around it,
// placed with the picture's top-left corner at (left, top), starting within maxDelay ms, in list.
ParticlePtr glitterOnShard(const TArtifact& shard, float left, float top, int maxDelay,
                           const ParticleListPtr& list);
