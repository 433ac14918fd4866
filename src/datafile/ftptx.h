#pragma once
#include <memory>
#include <string>
#include <vector>

// One placed word of a word layout, its position relative to the block's origin also kept
// as distance and angle so that a rotated block turns around its origin.
class TTPTXT {
  public:
    std::string t;
    float x = 0, y = 0;
    float odl = 0;
    float r = 0; // degrees

    void draw(double bx, double by, double scaleX, double scaleY, double angle) const;
    void CountAngle();
};

using WordLine = std::vector<std::shared_ptr<TTPTXT>>;

// A word layout: the words of txt wrapped to width in the current font and placed left,
// centred, right or justified; drawn with the current scale and rotation.
class TFTPTX {
  public:
    enum Align { LEFT = 0, CENTRE = 1, RIGHT = 2, JUSTIFY = 3 };

    int align = LEFT;
    float width = 0; // 0 or less disables the layout
    std::string txt;
    std::vector<std::shared_ptr<TTPTXT>> texts;
    float vy = 0; // extra gap between lines

    void draw(double x, double y) const;
    std::vector<WordLine> CountText_Lines() const;
    void CountText_Positions_Left(const std::vector<WordLine>& lines);
    void CountText_Positions_Center(const std::vector<WordLine>& lines);
    void CountText_Positions_Right(const std::vector<WordLine>& lines);
    void CountText_Positions_Justify(const std::vector<WordLine>& lines);
    void CountText_Angles();
    void CountText_Positions();
    void CountText();
    static std::string CountStringLineFromList(const WordLine& line);
    static std::string CountStringLineFromList_NoSpaces(const WordLine& line);

  private:
    // Places the words of each line from its start x on, one blank's width apart.
    template <class StartX> void placeFromStart(const std::vector<WordLine>& lines, StartX startX);
    float nextLineY(float y) const;
};

// Draws one line spread over width (the last line of a short block keeps single blanks).
void drawJustifiedLine(const std::string& text, double x, double y, double width, double vy);
