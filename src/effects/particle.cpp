/*
 * Particles and the lists that hold them. CreateParticle adds a particle to the given list, or to
 * the default list when none is given, and remembers that list weakly so destroy() can remove it.
 * Each frame, UpdateDrawParticles calls update() and then draw(). update() counts life from the
 * first frame after the delay and blends alpha, scale, curve position and rotation by lifePer.
 * draw() then adds a map or panel offset from hooks that other code installs. pauseAll and
 * resumeAll shift the timings of the default list, and setup loads one picture per kind.
 */
#include "effects/particle.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/globals.h"
#include "engine/clock.h"

namespace {

std::array<engine::ImagePtr, TParticle::kindCount> kindImages;

// The pause state shared by pauseAll and resumeAll: whether particles are paused, and since when
// in ms.
struct Pause {
    bool on = false;
    int since = 0;
} particlePause;

// Hooks set by other code. While one is empty, its particles are drawn with no offset.
std::function<void(float&, float&)> mapOffset;
std::function<float()> panelDrop;

struct KindFile {
    int kind;
    const char* name;
};

// Kinds 27 to 29 have no picture.
constexpr KindFile kindFiles[] = {
    {0, "part0.png"},
    {1, "part1.png"},
    {2, "part2.png"},
    {3, "part3.png"},
    {4, "part4.png"},
    {5, "1.png"},
    {6, "2.png"},
    {7, "3.png"},
    {8, "4.png"},
    {9, "5.png"},
    {10, "6.png"},
    {11, "cloud-1.png"},
    {12, "cloud-2.png"},
    {13, "chain.png"},
    {14, "rain.png"},
    {15, "cloud-3.png"},
    {16, "cloud-4.png"},
    {17, "ring.png"},
    {18, "chest-part-0.png"},
    {19, "chest-part-1.png"},
    {20, "chest-part-2.png"},
    {21, "chest-part-3.png"},
    {22, "menu-0.png"},
    {23, "menu-1.png"},
    {24, "menu-2.png"},
    {25, "menu-3.png"},
    {26, "menu-4.png"},
};

// The menu glints sit on the logo by points of their own rather than by their centres.
struct KindHandle {
    int kind;
    float x, y;
};
// Handle points in the picture's own pixels, replacing the centre handle for kinds 22 to 26.
constexpr KindHandle menuHandles[] = {{22, 101, 34}, {23, 59, 20}, {24, 30, 31}, {25, 33, 21}, {26, 34, 21}};

float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

// The quadratic curve through the control point at parameter t.
float curve(float p1, float control, float p2, float t) {
    return (p2 - 2 * control + p1) * t * t + 2 * (control - p1) * t + p1;
}

ParticleListPtr makeDefaultList() {
    return std::make_shared<ParticleList>();
}

// A null list means the default list. The returned reference points either at the argument or at
// the static default.
const ParticleListPtr& orDefault(const ParticleListPtr& list) {
    return list ? list : defaultParticles();
}

} // namespace

const ParticleListPtr& defaultParticles() {
    // Built on first use and kept for the rest of the program.
    static const ParticleListPtr list = makeDefaultList();
    return list;
}

void setParticleMapOffset(std::function<void(float& dx, float& dy)> source) {
    mapOffset = std::move(source);
}

void setParticlePanelDrop(std::function<float()> source) {
    panelDrop = std::move(source);
}

void TParticle::pauseAll() {
    // A second pause before the resume keeps the first moment, so no paused time is lost.
    if (particlePause.on) return;
    particlePause.on = true;
    particlePause.since = engine::millisecs();
}

void TParticle::resumeAll() {
    if (!particlePause.on) return;
    particlePause.on = false;
    // For example, paused at 5000 and resumed at 5800 gives a shift of 800, so a startTime of 5200
    // becomes 6000. A bornTime of 0 still means the particle has not started and stays 0. Only the
    // default list is shifted.
    const int shift = engine::millisecs() - particlePause.since;
    defaultParticles()->forEach([shift](const ParticlePtr& particle) {
        particle->startTime += shift;
        if (particle->bornTime != 0) particle->bornTime += shift;
    });
}

void TParticle::setup() {
    for (auto& image : kindImages)
        image.reset();
    for (const auto& file : kindFiles) {
        // Kinds without an entry keep a null picture, and CreateParticle refuses them.
        auto image = engine::loadImage(gameDir + "gfx/particles/" + file.name);
        engine::midHandleImage(image);
        kindImages[file.kind] = image;
    }
    for (const auto& handle : menuHandles)
        engine::setImageHandle(kindImages[handle.kind], handle.x, handle.y);
}

engine::ImagePtr TParticle::kindImage(int kind) {
    if (kind < 0 || kind >= kindCount) return nullptr;
    return kindImages[kind];
}

bool TParticle::waiting() const {
    return engine::millisecs() < startTime;
}

void TParticle::_updateTime() {
    const int now = engine::millisecs();
    // 0 marks a particle that has not started yet, so its life is counted from its first frame
    // after the delay.
    if (bornTime == 0) bornTime = now;
    // A zero or negative life removes the particle at once. neverShown then stops the rest of this
    // update and every draw.
    if (lifeTime <= 0) {
        neverShown = true;
        destroy();
        return;
    }
    const int elapsed = now - bornTime;
    // For example, a life of 400 with 100 elapsed gives lifePer 0.25. Removal waits until elapsed
    // exceeds the life, so the frame at lifePer 1 is still drawn.
    lifePer = std::min(1.0f, static_cast<float>(elapsed) / static_cast<float>(lifeTime));
    if (elapsed > lifeTime) destroy();
}

void TParticle::_updateAlpha() {
    if (deadAlpha == 0) {
        a = lerp(startA, da, lifePer);
        return;
    }
    // With deadAlpha set, alpha goes to deadAlpha at mid-life and back again, and da is not used.
    // For example, lifePer 0.75 gives rise 0.5.
    const float rise = lifePer <= 0.5f ? lifePer / 0.5f : 1.0f - (lifePer - 0.5f) / 0.5f;
    a = lerp(startA, deadAlpha, rise);
}

void TParticle::_updateScale() {
    s = lerp(startS, ds, lifePer);
}

void TParticle::_updatePosition() {
    // Despite its name, this sets the rotation, from startR to dr over the particle's life.
    r = lerp(startR, dr, lifePer);
}

void TParticle::_updateMove() {
    // The position follows lifePer, so the curve ends at (x2, y2) exactly when the life ends.
    per = lifePer;
    x = curve(x1, mx, x2, per);
    y = curve(y1, my, y2, per);
}

void TParticle::update() {
    if (waiting()) return;
    _updateTime();
    if (neverShown) return;
    _updateAlpha();
    _updateScale();
    _updateMove();
    _updatePosition();
}

void TParticle::Move(float dx, float dy) {
    x += dx;
    y += dy;
    x1 += dx;
    y1 += dy;
    x2 += dx;
    y2 += dy;
    mx += dx;
    my += dy;
}

void TParticle::draw() {
    if (waiting() || neverShown) return;
    _updateMove();
    engine::setBlend(blend);
    engine::setRotation(r);
    engine::setColor(static_cast<int>(rgb.r), static_cast<int>(rgb.g), static_cast<int>(rgb.b));
    engine::setAlpha(a);
    engine::setScale(s * sx, s * sy);
    // Nothing of a transparent or shrunk-away particle would show: spare the renderer its fill.
    if (a <= 0 || s * sx == 0 || s * sy == 0) return;
    float dx = 0, dy = 0;
    // The map offset wins over the panel drop when both flags are set.
    if (toMap) {
        if (mapOffset) mapOffset(dx, dy);
    } else if (toGivePanel) {
        if (panelDrop) dy = panelDrop();
    }
    engine::drawImage(kindImage(n), x + dx, y + dy, 0);
}

void TParticle::destroy() {
    // If the owning list no longer exists, nothing is removed.
    if (auto owner = list.lock()) owner->remove(shared_from_this());
}

ParticlePtr CreateParticle(int kind, float x1, float y1, float x2, float y2, float mx, float my,
                           const TRGB& rgb, float startA, float endA, float startS, float endS, float startR,
                           float endR, int blend, int delay, int lifeTime, const ParticleListPtr& list) {
    // Returns null for a kind without a picture or a start at exactly (0, 0), so callers must
    // allow a null result.
    if (!TParticle::kindImage(kind)) return nullptr;
    if (x1 == 0 && y1 == 0) return nullptr;
    auto particle = std::make_shared<TParticle>();
    particle->n = kind;
    particle->x1 = particle->x = x1;
    particle->y1 = particle->y = y1;
    particle->x2 = x2;
    particle->y2 = y2;
    particle->mx = mx;
    particle->my = my;
    particle->rgb = rgb;
    particle->startA = particle->a = startA;
    particle->da = endA;
    particle->startS = particle->s = startS;
    particle->ds = endS;
    particle->startR = particle->r = startR;
    particle->dr = endR;
    particle->blend = blend;
    particle->startTime = engine::millisecs() + delay;
    particle->lifeTime = lifeTime;
    const auto& owner = orDefault(list);
    particle->list = owner;
    owner->append(particle);
    return particle;
}

void UpdateDrawParticles(const ParticleListPtr& list) {
    orDefault(list)->forEach([](const ParticlePtr& particle) {
        particle->update();
        particle->draw();
    });
    // Resets the engine's drawing state after the list, so later drawing does not inherit the last
    // particle's blend, colour or scale.
    engine::setPlainDrawing();
}

void ClearParticles(const ParticleListPtr& list) {
    orDefault(list)->clear();
}
