/*
 * Draws the quest's difficulty chart with cairo onto a 1600 x 720 image and writes it as a PNG.
 * drawLevelChart paints the background and builds a Plot that maps level numbers to columns and
 * swap counts to heights. It then draws region bands, the grid and axes, each level's bar, whisker
 * and marks, and finally the title and legend, so each layer lies over the ones before it. Reports
 * should come in level order with each stage's levels together. The last report's number sets how
 * many slots the x axis has.
 */
#include "level_chart.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

constexpr int width = 1600, height = 720;
// Margins around the plotting area; the top margin leaves room for the title, the legend, the
// region names and the two lanes of marks.
constexpr double left = 70, right = 24, top = 110, bottom = 64;

struct Rgb {
    double r, g, b;
};

// One jewel tone a region, in the order of the stages.
constexpr std::array<Rgb, 10> regionColours = {{{0.95, 0.70, 0.30},
                                                {0.25, 0.62, 0.35},
                                                {0.25, 0.55, 0.85},
                                                {0.55, 0.60, 0.75},
                                                {0.90, 0.55, 0.15},
                                                {0.70, 0.35, 0.45},
                                                {0.30, 0.80, 0.80},
                                                {0.85, 0.25, 0.20},
                                                {0.50, 0.40, 0.85},
                                                {0.95, 0.80, 0.20}}};

// Level n's centre sits in the middle of slot n, so level 1 is half a slot right of the left
// margin; with 100 levels a slot is (1600 - 70 - 24) / 100 = 15.06 pixels. Heights run linearly
// from 0 at the bottom margin to yMax at the top margin.
struct Plot {
    cairo_t* cr;
    int levels;
    double yMax;

    double x(int level) const { return left + (level - 0.5) * slot(); }
    double slot() const { return (width - left - right) / levels; }
    double y(double moves) const { return height - bottom - moves / yMax * (height - top - bottom); }
};

void colour(cairo_t* cr, const Rgb& rgb, double alpha = 1) {
    cairo_set_source_rgba(cr, rgb.r, rgb.g, rgb.b, alpha);
}

void text(cairo_t* cr, const std::string& words, double x, double y, double size, bool centred) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, words.c_str(), &extents);
    // Centring subtracts half the ink width and the x bearing, so the visible glyphs rather than
    // their advance box are centred on x; y is the baseline.
    cairo_move_to(cr, centred ? x - extents.width / 2 - extents.x_bearing : x, y);
    cairo_show_text(cr, words.c_str());
}

const Rgb& regionColour(const LevelReport& report) {
    // Stages outside 1..10 are clamped, so stage 0 takes the first colour and stage 12 the tenth.
    return regionColours[static_cast<size_t>(std::clamp(report.facts.stage, 1, 10) - 1)];
}

// The regions as shaded bands with their names, behind the levels of each stage.
void drawRegions(const Plot& plot, const std::vector<LevelReport>& reports) {
    // Splits the reports into runs of equal stage: next moves to the end of each run and becomes
    // the next run's first. A stage that comes back later gets a second band.
    for (size_t first = 0, next = 0; first < reports.size(); first = next) {
        const LevelReport& report = reports[first];
        while (next < reports.size() && reports[next].facts.stage == report.facts.stage)
            ++next;
        // Each band spans from half a slot before the run's first level to half a slot after its
        // last, and it reaches 40 pixels above the plot top to hold the region name.
        const double x0 = plot.x(report.number) - plot.slot() / 2;
        const double x1 = plot.x(reports[next - 1].number) + plot.slot() / 2;
        colour(plot.cr, regionColour(report), 0.13);
        cairo_rectangle(plot.cr, x0, top - 40, x1 - x0, height - bottom - top + 40);
        cairo_fill(plot.cr);
        colour(plot.cr, {0.15, 0.12, 0.25});
        cairo_select_font_face(plot.cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        text(plot.cr, report.facts.region, (x0 + x1) / 2, top - 26, 12, true);
    }
    // Sets normal weight back for the grid labels and everything drawn after them.
    cairo_select_font_face(plot.cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
}

void drawGrid(const Plot& plot) {
    // Lines fall every 20 swaps on tall scales and every 10 otherwise; the 0.1 slack lets the top
    // line be drawn although the steps add up in doubles.
    const double step = plot.yMax > 120 ? 20 : 10;
    cairo_set_line_width(plot.cr, 1);
    for (double moves = 0; moves <= plot.yMax + 0.1; moves += step) {
        // Only the zero line is drawn strong; the others are faint guides.
        cairo_set_source_rgba(plot.cr, 0.2, 0.2, 0.3, moves == 0 ? 0.8 : 0.15);
        cairo_move_to(plot.cr, left, plot.y(moves));
        cairo_line_to(plot.cr, width - right, plot.y(moves));
        cairo_stroke(plot.cr);
        cairo_set_source_rgb(plot.cr, 0.2, 0.2, 0.3);
        text(plot.cr, std::to_string(static_cast<int>(moves)), left - 30, plot.y(moves) + 4, 11, false);
    }
    // Level numbers are labelled on every fifth level only.
    for (int level = 5; level <= plot.levels; level += 5)
        text(plot.cr, std::to_string(level), plot.x(level), height - bottom + 16, 11, true);
    text(plot.cr, "level", (left + width - right) / 2, height - bottom + 36, 12, true);
    cairo_save(plot.cr);
    cairo_translate(plot.cr, 22, (top + height - bottom) / 2);
    // The axis title is turned a quarter turn so it reads upward; save and restore keep the turn
    // from reaching later drawing.
    cairo_rotate(plot.cr, -M_PI / 2);
    text(plot.cr, "swaps to win", 0, 0, 12, true);
    cairo_restore(plot.cr);
}

// A whisker that goes beyond the top of the scale ends in an arrowhead.
void drawCutMark(const Plot& plot, double x) {
    // The arrowhead sits on the top line of the scale and points up.
    const double y = plot.y(plot.yMax);
    cairo_move_to(plot.cr, x, y - 6);
    cairo_line_to(plot.cr, x + 4, y + 1);
    cairo_line_to(plot.cr, x - 4, y + 1);
    cairo_close_path(plot.cr);
    cairo_fill(plot.cr);
}

void drawLevel(const Plot& plot, const LevelReport& report) {
    cairo_t* cr = plot.cr;
    const double x = plot.x(report.number), w = plot.slot() * 0.72;
    const StyleSummary& greedy = report.greedy;
    // The bar and whisker are drawn only when at least one game was won; the bar rises from 0 to
    // the median and the whisker from the median to the worst win.
    if (greedy.won > 0) {
        colour(cr, regionColour(report));
        cairo_rectangle(cr, x - w / 2, plot.y(greedy.medianMoves), w, plot.y(0) - plot.y(greedy.medianMoves));
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.15, 0.12, 0.25);
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, x, plot.y(greedy.medianMoves));
        // The whisker is cut at yMax, and the arrowhead below marks the cut.
        cairo_line_to(cr, x, plot.y(std::min<double>(greedy.worstMoves, plot.yMax)));
        cairo_stroke(cr);
        if (greedy.worstMoves > plot.yMax) drawCutMark(plot, x);
    }
    // The red cross sits 8 pixels above where the whisker ends, cut at the scale top, so it marks
    // the level even when no bar is drawn.
    if (greedy.won < greedy.games) {
        const double y = plot.y(std::min<double>(greedy.worstMoves, plot.yMax)) - 8;
        cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, x - 4, y - 4);
        cairo_line_to(cr, x + 4, y + 4);
        cairo_move_to(cr, x + 4, y - 4);
        cairo_line_to(cr, x - 4, y + 4);
        cairo_stroke(cr);
    }
}

// Story levels get a violet dot and artifact levels a gold diamond, in two lanes over the bars.
void drawMarks(const Plot& plot, const LevelReport& report) {
    cairo_t* cr = plot.cr;
    const double x = plot.x(report.number);
    if (report.facts.story) {
        cairo_set_source_rgb(cr, 0.45, 0.25, 0.75);
        // Dots ride 12 pixels above the plot top and diamonds just below it, so both marks fit
        // over one level.
        cairo_arc(cr, x, top - 12, 4.5, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    if (report.facts.artifact) {
        cairo_set_source_rgb(cr, 0.85, 0.62, 0.05);
        cairo_move_to(cr, x, top - 2);
        cairo_line_to(cr, x + 5, top + 4);
        cairo_line_to(cr, x, top + 10);
        cairo_line_to(cr, x - 5, top + 4);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void drawLegend(cairo_t* cr, int seeds) {
    cairo_set_source_rgb(cr, 0.1, 0.08, 0.2);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    text(cr, "The quest's curve: swaps the greedy player needs to win each level", left, 30, 18, false);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    text(cr,
         "bar: median over " + std::to_string(seeds) +
             " seeds;  whisker: most swaps in a won game (arrowhead: beyond the scale);  red cross: not "
             "every game won;  "
             "violet dot: a story follows;  gold diamond: an artifact is paid",
         left, 52, 12, false);
}

double scaleTop(const std::vector<LevelReport>& reports) {
    // Both start at 10, so the scale is never lower than 20.
    double highestMedian = 10, highestWorst = 10;
    for (const auto& report : reports) {
        highestMedian = std::max(highestMedian, report.greedy.medianMoves);
        highestWorst = std::max<double>(highestWorst, report.greedy.worstMoves);
    }
    // The scale stops at twice the highest median even when a whisker goes higher, so one long
    // game cannot flatten every bar; e.g. a highest median of 33 and a worst of 95 give min(95,
    // 66) = 66, rounded up to 80.
    const double shown = std::min(highestWorst, highestMedian * 2);
    return std::ceil(shown / 20) * 20;
}

} // namespace

bool drawLevelChart(const std::string& path, const std::vector<LevelReport>& reports, int seeds) {
    // An empty list gives no chart, because the slot count comes from the last report.
    if (reports.empty()) return false;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    cairo_t* cr = context.get();
    cairo_set_source_rgb(cr, 0.98, 0.97, 0.94);
    cairo_paint(cr);
    const Plot plot{cr, reports.back().number, scaleTop(reports)};
    drawRegions(plot, reports);
    drawGrid(plot);
    for (const auto& report : reports) {
        drawLevel(plot, report);
        drawMarks(plot, report);
    }
    drawLegend(cr, seeds);
    cairo_surface_flush(surface.get());
    // Flushing first makes sure all drawing has reached the surface; any failure to write the PNG
    // returns false.
    return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}
