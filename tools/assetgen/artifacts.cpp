#include "artifact_scenes.h"
#include "core/game_files.h"
#include "groups.h"
#include "sunstone.h"
#include "sunstone_cut.h"

#include <algorithm>
#include <cmath>

// The ten shards of the Sunstone, cut from one picture of the whole stone, the
// empty place they fill, and the screens' background and panel around them.

using namespace sunstone;

namespace {

constexpr uint64_t crackSeed = 2711;
// How deep a shard's broken edge is bevelled, in pixels.
constexpr int bevelDepth = 4;

struct Neighbour {
    double distance; // to the nearest pixel of another shard; bevelDepth + 1 when none is near
    double facing;   // how much the broken edge there faces the light, -1 to 1
};

// The nearest pixel of another shard, as seen from pixel (x, y) of shard k.
Neighbour nearestOtherShard(const std::vector<int8_t>& map, Canvas& whole, int x, int y, int k) {
    Neighbour best{bevelDepth + 1.0, 0};
    for (int dy = -bevelDepth; dy <= bevelDepth; ++dy)
        for (int dx = -bevelDepth; dx <= bevelDepth; ++dx) {
            int qx = x + dx, qy = y + dy;
            if (qx < 0 || qy < 0 || qx >= stoneWidth || qy >= stoneHeight) continue;
            int other = map[size_t(qy) * stoneWidth + qx];
            if (other < 0 || other == k) continue;
            if ((whole.row(qy)[qx] >> 24) == 0) continue;
            double d = std::hypot(dx, dy);
            if (d < best.distance) best = {d, (dx * lightX + dy * lightY) / d};
        }
    return best;
}

// A broken edge catches the light: a bright lip where it faces the light, a
// shaded one where it turns away, fading inwards. Colour only, never alpha.
uint32_t bevelled(uint32_t px, const Neighbour& n) {
    if (n.distance > bevelDepth) return px;
    double a = (px >> 24) / 255.0;
    if (a <= 0) return px;
    double depth = 1 - (n.distance - 1) / bevelDepth;
    double lift = n.distance <= 1.5 ? 0.35 + 0.4 * std::max(0.0, n.facing) : 0.45 * depth * n.facing;
    uint32_t out = px & 0xFF000000u;
    const double lip[3] = {0.78, 0.94, 1.0}; // blue, green, red of a warm cream
    for (int c = 0; c < 3; ++c) {
        double v = ((px >> (c * 8)) & 255) / 255.0 / a;
        v = lift >= 0 ? v + (lip[c] - v) * std::min(1.0, lift) : v * (1 + lift);
        out |= uint32_t(std::clamp(v, 0.0, 1.0) * a * 255 + 0.5) << (c * 8);
    }
    return out;
}

// Shard k: the whole stone's pixels that the cut gives it, in a picture whose
// top-left corner is the shard's slot and which ends where the shard ends.
CanvasPtr cutShard(Canvas& whole, const std::vector<int8_t>& map, int k) {
    whole.flush();
    const int left = slots[k].x - stoneScreenX, top = slots[k].y - stoneScreenY;
    int right = left, bottom = top;
    for (int y = 0; y < stoneHeight; ++y)
        for (int x = 0; x < stoneWidth; ++x)
            if (map[size_t(y) * stoneWidth + x] == k && (whole.row(y)[x] >> 24) > 0)
                right = std::max(right, x), bottom = std::max(bottom, y);
    auto shard = std::make_shared<Canvas>(right - left + 1, bottom - top + 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (map[size_t(y) * stoneWidth + x] == k)
                shard->row(y - top)[x - left] =
                    bevelled(whole.row(y)[x], nearestOtherShard(map, whole, x, y, k));
    shard->markDirty();
    return shard;
}

} // namespace

void makeArtifacts(AssetSink& sink) {
    const std::vector<int8_t> map = shardMap(crackSeed);
    CanvasPtr whole = paintWholeStone();
    std::vector<CanvasPtr> shards;
    for (int k = 0; k < shardCount; ++k) {
        shards.push_back(cutShard(*whole, map, k));
        sink.png("artifacts", gameFiles::shardPicture(k + 1), shards.back());
    }
    CanvasPtr ghost = paintEmptySilhouette(cracks(crackSeed));
    sink.png("artifacts", gameFiles::artifactGhost, ghost);
    CanvasPtr back = collectionBackground(*ghost);
    sink.jpeg("artifacts", gameFiles::artifactBackground, back);
    CanvasPtr panel = artifactPanel();
    sink.png("artifacts", gameFiles::artifactPanel, panel);
    previewArtifactScreens(sink, {*back, *ghost, *panel, shards});
}
