#pragma once
#include <functional>
#include <memory>

#include "engine/draw.h"
#include "engine/image.h"
#include "engine/list.h"
#include "gui/records.h"

class TParticle;
using ParticlePtr = std::shared_ptr<TParticle>;
using ParticleList = engine::List<TParticle>;
using ParticleListPtr = std::shared_ptr<ParticleList>;

// One spark, glitter, puff or fragment: an image travelling along a quadratic curve from
// (x1, y1) through (mx, my) to (x2, y2) during its life while its alpha, scale and rotation move
// from their birth to their death values. Time-based (millisecond clock), so its motion does not
// depend on the frame rate. It starts after a delay, removes itself from its list when its life
// is over and is never reused.
class TParticle : public std::enable_shared_from_this<TParticle> {
  public:
    static constexpr int kindCount = 30;

    float startA = 0, a = 0, da = 0;
    float startS = 0, s = 0, ds = 0;
    float startR = 0, r = 0, dr = 0;
    int n = 0;
    TRGB rgb{255, 255, 255};
    float x = 0, y = 0;
    int blend = engine::BLEND_LIGHT;
    float sx = 1.0f, sy = 1.0f;
    int startTime = 0;
    int bornTime = 0;
    int lifeTime = 1;
    float lifePer = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;
    float per = 0;
    int toMap = 0;
    int toGivePanel = 0;
    std::weak_ptr<ParticleList> list;
    float deadAlpha = 0;

    // Pausing and resuming act on the default list: the particles continue where they were.
    static void pauseAll();
    static void resumeAll();
    // Loads the kind images from the game folder, each with its handle; once, while loading.
    static void setup();
    // The image of a kind; null when the kind is out of range or has no picture.
    static engine::ImagePtr kindImage(int kind);

    void _updateTime();
    void _updateAlpha();
    void _updateScale();
    void _updatePosition();
    void _updateMove();
    void update();
    void Move(float dx, float dy);
    void draw();
    void destroy();

  private:
    // A particle with no positive life leaves on its first update without ever being shown.
    bool neverShown = false;
    bool waiting() const;
};

// Where particles flagged toMap and toGivePanel are drawn: the map's scroll and the award
// panel's drop, read at drawing time. The screens that own those values install them; without
// one the offset is 0.
void setParticleMapOffset(std::function<void(float& dx, float& dy)> source);
void setParticlePanelDrop(std::function<float()> source);

// The list used when a call names none.
const ParticleListPtr& defaultParticles();

// A new particle appended to the list (the default list when none); none when the kind has no
// image or the start point is exactly (0, 0).
ParticlePtr CreateParticle(int kind, float x1, float y1, float x2, float y2, float mx, float my,
                           const TRGB& rgb, float startA, float endA, float startS, float endS, float startR,
                           float endR, int blend, int delay, int lifeTime,
                           const ParticleListPtr& list = nullptr);

// update() then draw() of every particle in list order, then the drawing state back to
// scale 1, alpha blending, white, alpha 1, rotation 0.
void UpdateDrawParticles(const ParticleListPtr& list = nullptr);
void ClearParticles(const ParticleListPtr& list = nullptr);
