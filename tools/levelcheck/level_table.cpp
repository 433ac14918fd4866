/*
 * Writes the level reports as a comma-separated table: a header line, then one line per report
 * built by row, whose fields follow the header's column order, so a column added in one place must
 * be added at the same position in the other. Numbers go out as integers or with two decimals, and
 * each level's problems and remarks become one quoted field apiece.
 */
#include "level_table.h"

#include <cstdio>
#include <fstream>

namespace {

constexpr const char* header =
    "level,stage,region,story,artifact,rows,cols,cells,gold,chains,chests,kinds,to_collect,"
    "start_moves,greedy_games,greedy_won_share,greedy_median_moves,greedy_worst_moves,"
    "greedy_median_seconds,greedy_stuck,greedy_shuffles,random_games,random_won_share,"
    "random_median_moves,random_worst_moves,random_stuck,rests_with_empty_cells_share,"
    "most_empty_cells,problems,remarks";

// Every double field, shares included, gets two decimals: a won share of 7/12 prints as 0.58.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Free text as one quoted field; the notes are joined with " / ".
std::string quoted(const std::vector<std::string>& notes) {
    // Quotes inside a note are doubled, the CSV escape, so commas and quotes in free text stay
    // within the one field; an empty list gives an empty quoted field.
    std::string text = "\"";
    for (size_t i = 0; i < notes.size(); ++i) {
        if (i) text += " / ";
        for (char ch : notes[i])
            text += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    }
    return text + "\"";
}

// The fields of one line, joined by commas.
class Fields {
  public:
    void add(const std::string& field) {
        // A comma goes before every field after the first.
        if (!line_.empty()) line_ += ',';
        line_ += field;
    }
    void add(int value) { add(std::to_string(value)); }
    void add(double value) { add(number(value)); }
    const std::string& line() const { return line_; }

  private:
    std::string line_;
};

std::string row(const LevelReport& report) {
    const BoardShape& shape = report.shape;
    const StyleSummary& greedy = report.greedy;
    const StyleSummary& random = report.random;
    Fields fields;
    fields.add(report.number);
    fields.add(report.facts.stage);
    fields.add(report.facts.region);
    // Booleans go out as 1 or 0.
    fields.add(report.facts.story ? 1 : 0);
    fields.add(report.facts.artifact ? 1 : 0);
    for (int value : {shape.rows, shape.cols, shape.cells, shape.gold, shape.chains, shape.chests,
                      shape.kinds, shape.toCollect, report.start.playableMoves, greedy.games})
        fields.add(value);
    fields.add(greedy.wonShare());
    fields.add(greedy.medianMoves);
    fields.add(greedy.worstMoves);
    fields.add(greedy.medianSeconds);
    fields.add(greedy.stuck);
    fields.add(greedy.shuffles);
    fields.add(random.games);
    fields.add(random.wonShare());
    fields.add(random.medianMoves);
    fields.add(random.worstMoves);
    fields.add(random.stuck);
    // Guards against zero rests, writing 0.00 when the greedy player never chose a swap.
    fields.add(greedy.rests ? static_cast<double>(greedy.restsWithEmptyCells) / greedy.rests : 0.0);
    fields.add(greedy.mostEmptyCells);
    fields.add(quoted(report.problems));
    fields.add(quoted(report.remarks));
    return fields.line();
}

} // namespace

bool writeLevelTable(const std::string& path, const std::vector<LevelReport>& reports) {
    std::ofstream out(path);
    // Returns false before writing anything when the file cannot be opened; the final stream state
    // reports failures during the writes.
    if (!out) return false;
    out << header << "\n";
    for (const auto& report : reports)
        out << row(report) << "\n";
    return static_cast<bool>(out);
}
