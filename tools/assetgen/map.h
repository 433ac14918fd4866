#pragma once
#include "canvas.h"
#include "core/game_files.h"
#include "style.h"
#include "texture.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The quest map: one painted world of ten regions joined by a winding road.
// The road is laid out first; the level points, the regions, the scenery and
// the data files are all taken from that one layout, so they always agree.
namespace worldmap {

// 2.5 screens each way: it scrolls both ways on the 1024 x 768 screen, each
// region gets about half a screen of its own, and it decodes to 19.7 MB.
inline constexpr int width = 2560, height = 1920;
inline constexpr int levelCount = gameFiles::questLevelCount, levelsPerStage = 10,
                     stages = levelCount / levelsPerStage;

// The shared value noise, summed for the map with octaves turned against each other.
class Noise2D : public ::Noise2D {
  public:
    using ::Noise2D::Noise2D;
    // Octaves of noise, each turned a little against the one before so the lattice never shows.
    double fbm(double x, double y, int octaves) const;
};

// The road as a dense polyline with its arc length, and the level points
// spaced evenly along it.
struct Road {
    std::vector<Pt> path;
    std::vector<double> arc;
    std::vector<Pt> levels;
    double firstArc = 0, spacing = 0;

    double length() const { return arc.back(); }
    Pt at(double s) const;
    Pt direction(double s) const;
    // The stage (0-based) of the level point nearest along the road.
    int stageAt(double s) const;
    // The arc length of the middle of a stage's stretch of road, moved by a number of level spacings.
    double stageArc(int stage, double levelsIn) const;
};
Road buildRoad();
void paintRoad(Canvas& canvas, const Road& road);

// How the ground of each region looks, in stage order.
struct GroundLook {
    Colour low, high, light, shadow, haze;
    double relief;  // height of the hills
    double ridges;  // sharp mountain ridges instead of round hills
    double dunes;   // wind ripples
    double strokes; // grass-like brush strokes
};
const std::array<GroundLook, stages>& groundLooks();

// Which region each place belongs to: the stage of the nearest stretch of
// road, blended softly across the borders; and how far the road is.
class RegionField {
  public:
    explicit RegionField(const Road& road);
    std::array<float, stages> weights(double x, double y) const;
    int region(double x, double y) const;
    double roadDistance(double x, double y) const;

  private:
    static constexpr int cell = 8;
    int cols, rows;
    std::vector<std::array<float, stages>> grid;
    std::vector<float> distance;
};

// Lakes, the river and the sea: positive depth inside the water (about the
// distance to the shore in pixels), negative on land.
class WaterField {
  public:
    WaterField();
    double depth(double x, double y) const;
    // The river's course, from the lake to the sea.
    static const std::vector<Pt>& riverCourse();

  private:
    double exactDepth(double x, double y) const;
    static constexpr int cell = 4;
    int cols, rows;
    std::vector<float> grid;
    Noise2D shoreNoise;
};

// The top edge of the land; above it lies the sky.
double horizonAt(double x);

void paintTerrain(Canvas& canvas, const RegionField& regions, const WaterField& water);
void paintWaterDetail(Canvas& canvas, const WaterField& water);

// Things standing on the ground, drawn from the top of the map down so nearer
// ones overlap farther ones.
struct Standing {
    double baseY;
    std::function<void(cairo_t*)> draw;
};
// Places kept free of scattered scenery (landmarks, bridge).
struct Clearing {
    Pt centre;
    double radius;
};
// The sun temple sets its sun stone straight onto the canvas.
std::vector<Standing> landmarks(const Road& road, const WaterField& water, Canvas& canvas,
                                std::vector<Clearing>& clearings);
// Each piece's footprint is added to covered.
std::vector<Standing> scenery(const RegionField& regions, const WaterField& water,
                              const std::vector<Clearing>& clearings, std::vector<Clearing>& covered);
void paintAtmosphere(Canvas& canvas, const RegionField& regions);

// Points for the water sparkles: on open water, clear of the landmarks, where the painted map
// shows water's colour (a warm reflection or an overhanging shape is no place for one).
std::vector<Pt> waterSparklePoints(const WaterField& water, const std::vector<Clearing>& clearings,
                                   Canvas& painted);

// Shared brushes for standing things.
void groundShadow(cairo_t* cr, double x, double y, double rx, double ry, double alpha);
void softGlow(cairo_t* cr, double x, double y, double radius, Colour c, double alpha);

} // namespace worldmap
