/*
 * Builds the map picture and its data files from one road and water layout. makeMapPicture checks
 * that no level point is near water, paints the map, writes it as JPEG with previews, then writes
 * the level and sparkle point lists. paintMap paints terrain, water detail and road, then
 * landmarks and scenery together sorted by base y, then atmosphere; landmarks runs before scenery,
 * which keeps clear of the clearings it is given.
 */
#include "core/game_files.h"
#include "groups.h"
#include "map.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

// The map screen's picture and data: the painted world, the level points
// along its road and the sparkle points on its water, all from one layout.

using namespace worldmap;

namespace {

std::vector<unsigned char> textBytes(const std::string& text) {
    return std::vector<unsigned char>(text.begin(), text.end());
}

std::string levelList(const Road& road) {
    std::ostringstream out;
    // Each line reads levelN = 0, x, y, stage, with stages counted from 1, so levels 1 to
    // levelsPerStage are stage 1.
    out << "levels {\n\ti = " << levelCount << "\n";
    for (int k = 0; k < levelCount; ++k)
        out << "\tlevel" << k + 1 << " = 0, " << std::lround(road.levels[k].x) << ", "
            << std::lround(road.levels[k].y) << ", " << k / levelsPerStage + 1 << "\n";
    out << "}\n\n";
    return out.str();
}

std::string waterList(const std::vector<Pt>& points) {
    std::ostringstream out;
    out << "points {\n\ti = " << points.size() << "\n";
    for (size_t k = 0; k < points.size(); ++k)
        out << "\td" << k + 1 << " = " << std::lround(points[k].x) << ", " << std::lround(points[k].y)
            << "\n";
    out << "}\n\n";
    return out.str();
}

void checkLevelsAreDry(const Road& road, const WaterField& water) {
    // Depth above −14 means within 14 px of water, so level points must sit that far inland, not
    // merely out of the water.
    for (size_t k = 0; k < road.levels.size(); ++k)
        if (water.depth(road.levels[k].x, road.levels[k].y) > -14)
            throw std::runtime_error("level point " + std::to_string(k + 1) + " stands in the water");
}

CanvasPtr paintMap(const Road& road, const WaterField& water, std::vector<Clearing>& clearings) {
    RegionField regions(road);
    auto canvas = std::make_shared<Canvas>(width, height);
    paintTerrain(*canvas, regions, water);
    paintWaterDetail(*canvas, water);
    paintRoad(*canvas, road);
    std::vector<Standing> standing = landmarks(road, water, *canvas, clearings);
    std::vector<Clearing> covered;
    for (Standing& s : scenery(regions, water, clearings, covered))
        standing.push_back(std::move(s));
    // Lower base y is drawn first, so pieces nearer the bottom overlap those behind; stable_sort
    // keeps ties in insertion order, landmarks before scenery.
    std::stable_sort(standing.begin(), standing.end(),
                     [](const Standing& a, const Standing& b) { return a.baseY < b.baseY; });
    for (const Standing& s : standing) {
        // Wrapped in save and restore because pieces change line cap, width and source.
        cairo_save(canvas->cr());
        s.draw(canvas->cr());
        cairo_restore(canvas->cr());
    }
    paintAtmosphere(*canvas, regions);
    // Sparkles only where the water shows: not under landmarks or scenery.
    clearings.insert(clearings.end(), covered.begin(), covered.end());
    return canvas;
}

// What the player sees with the map centred on a level, as the map screen does.
CanvasPtr screenAt(const Canvas& map, Pt centre) {
    // Clamps the 1024 by 768 view to the map: a level at x = 100 gives left = 0, not −412.
    double left = std::clamp(centre.x - 512, 0.0, double(width - 1024));
    double top = std::clamp(centre.y - 384, 0.0, double(height - 768));
    auto view = std::make_shared<Canvas>(1024, 768);
    cairo_set_source_surface(view->cr(), map.surface(), -left, -top);
    cairo_paint(view->cr());
    return view;
}

void previewMap(AssetSink& sink, const Canvas& map, const Road& road) {
    sink.preview("map", "overview.png", scaledCopy(map, 1280, 960));
    // One preview per stage, starting at level 5 and stepping by levelsPerStage.
    for (int level = 5; level <= levelCount; level += levelsPerStage)
        sink.preview("map", "level-" + std::to_string(level) + ".png", screenAt(map, road.levels[level - 1]));
}

} // namespace

void makeMapPicture(AssetSink& sink) {
    Road road = buildRoad();
    WaterField water;
    checkLevelsAreDry(road, water);
    std::vector<Clearing> clearings;
    CanvasPtr map = paintMap(road, water, clearings);
    sink.jpeg("map", gameFiles::mapPicture, map, 88);
    previewMap(sink, *map, road);
    sink.bytes(gameFiles::mapLevelPoints, textBytes(levelList(road)));
    sink.bytes(gameFiles::mapWaterPoints, textBytes(waterList(waterSparklePoints(water, clearings, *map))));
}
