#include "puzzles/artifact.h"

#include <algorithm>
#include <cmath>

#include "core/game_file.h"
#include "core/globals.h"
#include "datafile/rcm_file.h"
#include "datafile/whole_number.h"
#include "engine/draw.h"
#include "engine/log.h"
#include "engine/maths.h"
#include "engine/random.h"
#include "screens/profile.h"

namespace {

// Top-left corners of the slots on the collection screen and the jigsaw, by id from 1.
constexpr TDim slots[TArtifact::maxId] = {{312, 396}, {504, 395}, {456, 450}, {556, 367}, {322, 371},
                                          {387, 105}, {554, 149}, {315, 144}, {488, 363}, {409, 201}};
// The order the jigsaw draws its pieces in, by id from 1: rank 1 lies on top.
constexpr int ranks[TArtifact::maxId] = {10, 9, 8, 7, 6, 5, 4, 3, 1, 2};
// Top-left corners on the award panel (drawn at 0.73 scale), by id from 1.
constexpr TDim awardPlaces[TArtifact::maxId] = {{366, 387}, {507, 386}, {470, 424}, {544, 366}, {373, 368},
                                                {421, 174}, {544, 207}, {368, 202}, {493, 361}, {438, 244}};
// A catalogue lists ten shards; a damaged count stops here.
constexpr int maxEntries = 64;
// The flight takes about 200 frames.
constexpr float flightSpeed = 0.005f;
// The four screen corners a flight may be pulled toward.
constexpr TDim corners[4] = {{0, 0}, {1024, 0}, {1024, 768}, {0, 768}};
const TRGB glitterGold{247, 222, 113};
constexpr int glitterSpread = 30;
constexpr int glitterLife = 3000;

bool knownId(int id) {
    return id >= 1 && id <= TArtifact::maxId;
}

// The shard of entry k of the catalogue file; null (one log line) when its id has no slot or
// is listed already.
ArtifactPtr readEntry(const TRCMFile& file, int k) {
    const std::string entry = "artifacts::art" + std::to_string(k);
    const int id = static_cast<int>(std::lround(file.getFloat(entry + "::id")));
    if (!knownId(id) || findArtifact(id)) {
        engine::debugLog("The artifact " + std::to_string(id) + " of " + entry +
                         (knownId(id) ? " is listed twice: skipped" : " has no slot: skipped"));
        return nullptr;
    }
    auto shard = std::make_shared<TArtifact>();
    shard->id = id;
    shard->pictureFile = gameDir + file.getString(entry + "::img");
    shard->img = engine::loadImageOnUse(shard->pictureFile);
    engine::midHandleImage(shard->img);
    shard->x = readWholeNumber(file, entry + "::dim", 0) + shard->width() / 2 + 50;
    shard->y = readWholeNumber(file, entry + "::dim", 1) + shard->height() / 2 + 154;
    const float base = static_cast<float>(file.getFloat(entry + "::baseDrawScale"));
    // A missing or zero scale would start the flight invisible.
    shard->scale = base == 0 ? 1.0f : base;
    return shard;
}

} // namespace

ArtifactList& catalogue() {
    static ArtifactList shards;
    return shards;
}

ArtifactPtr findArtifact(int id) {
    for (const auto& shard : catalogue().members())
        if (shard->id == id) return shard;
    return nullptr;
}

void TArtifact::Setup() {
    catalogue().clear();
    const auto file = loadDataFile(gameFile(gameFiles::artifactCatalogue));
    const int count = readCount(*file, "artifacts::i", maxEntries);
    for (int k = 1; k <= count; ++k)
        if (auto shard = readEntry(*file, k)) catalogue().append(shard);
}

TDim TArtifact::slotOf(int id) {
    return knownId(id) ? slots[id - 1] : TDim{};
}

int TArtifact::rankOf(int id) {
    return knownId(id) ? ranks[id - 1] : 0;
}

TDim TArtifact::awardPlaceOf(int id) {
    return knownId(id) ? awardPlaces[id - 1] : TDim{};
}

int TArtifact::width() const {
    return engine::imageWidth(img);
}

int TArtifact::height() const {
    return engine::imageHeight(img);
}

const engine::PixmapPtr& TArtifact::pixels() const {
    // Only a picture that decodes is read again: a damaged file has logged its line already.
    if (!pixelsRead && engine::imageReadable(img)) pm = engine::loadPixmap(pictureFile);
    pixelsRead = true;
    return pm;
}

void TArtifact::drawTopLeft(float left, float top) const {
    engine::drawImage(img, left + engine::imageHandleX(img) * engine::getScaleX(),
                      top + engine::imageHandleY(img) * engine::getScaleY());
}

void TArtifact::draw() const {
    if (per == 1.0f) {
        const TDim slot = slotOf(id);
        drawTopLeft(slot.x, slot.y);
        return;
    }
    engine::setRotation(360.0 * per);
    const float grown = scale + (1 - scale) * per;
    engine::setScale(grown, grown);
    engine::drawImage(img, xx, yy);
}

bool TArtifact::update(TProfile* collector) {
    if (per == 1.0f) {
        Destroy(collector);
        return true;
    }
    per = std::min(1.0f, per + flightSpeed * frameDelta);
    const float t = engine::sinDegf(90 * per);
    xx = (x2 - 2 * mx + x1) * t * t + 2 * (mx - x1) * t + x1;
    yy = (y2 - 2 * my + y1) * t * t + 2 * (my - y1) * t + y1;
    return false;
}

void TArtifact::ResetStart() {
    // From the start of the flight: a shard already at rest would land at once and be handed over again.
    per = 0;
    x1 = xx = 512;
    y1 = yy = 384;
    x2 = static_cast<float>(x);
    y2 = static_cast<float>(y);
    const TDim& corner = corners[engine::randInt(0, 3)];
    mx = corner.x;
    my = corner.y;
}

void TArtifact::Destroy(TProfile* collector) {
    if (collector) collector->collectArtifact(id);
}

ParticlePtr glitterOnShard(const TArtifact& shard, float left, float top, int maxDelay,
                           const ParticleListPtr& list) {
    // A shard without a picture has no pixel to shine on.
    if (shard.width() < 1 || shard.height() < 1) return nullptr;
    const int px = engine::randInt(0, shard.width() - 1);
    const int py = engine::randInt(0, shard.height() - 1);
    if (engine::readPixel(shard.pixels(), px, py) == 0) return nullptr;
    const float ex = static_cast<float>(px + engine::randInt(-glitterSpread, glitterSpread));
    const float ey = static_cast<float>(py + engine::randInt(-glitterSpread, glitterSpread));
    const float r = static_cast<float>(engine::randFloat());
    const float cx = std::round(static_cast<float>(px) + (ex - static_cast<float>(px)) * r);
    const float cy = std::round(static_cast<float>(py) + (ey - static_cast<float>(py)) * r);
    const int kind = engine::randInt(5, 6);
    const TRGB colour = *glitterGold.GetClose(7);
    auto spark = CreateParticle(kind, left + static_cast<float>(px), top + static_cast<float>(py), left + ex,
                                top + ey, left + cx, top + cy, colour, 0, 1, 0.5f, 1.0f, 0, 0,
                                engine::BLEND_LIGHT, engine::randInt(0, maxDelay), glitterLife, list);
    if (spark) spark->deadAlpha = 1.0f;
    return spark;
}
