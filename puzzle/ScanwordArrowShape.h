#pragma once
// How a clue's arrow is drawn, as Russian magazines draw it: a small solid arrowhead at the
// first letter's cell, on the side it comes in by, pointing the way the answer runs. A
// straight arrow is the head alone, at the edge the clue cell shares with the first letter,
// level with the clue's text (the upper or lower half of a split cell). A bent arrow has a
// short stem that comes in through the edge shared with the clue cell and turns the way the
// answer runs, near the first letter's corner, so that the letter itself stays clear. Every
// painter (the printed page, the SVG, the window, the solver's page) draws this one shape.
#include <array>
#include <cstddef>
#include <vector>

#include "puzzle/ScanwordLayout.h"

// A point in cell sides from the clue cell's top-left corner (x right, y down); the first
// letter's cell is one side away.
struct TShapePoint {
    double X = 0;
    double Y = 0;

    bool operator==(const TShapePoint&) const = default;
};

struct TArrowShape {
    std::vector<TShapePoint> Stem;     // a line through these points; empty for a straight arrow
    std::array<TShapePoint, 3> Head;   // the solid triangle, its tip last
};

// The band of a clue cell that clue `index` of `count` stands in: its top and height in cell
// sides (one clue the whole cell, two the halves, top first).
struct TClueBand {
    double Top = 0;
    double Height = 1;
};
TClueBand ClueBandOf(std::size_t index, std::size_t count);

TArrowShape ArrowShapeOf(TScanArrow arrow, std::size_t index, std::size_t count);

// The stem's width, in cell sides.
inline constexpr double kArrowStemWidth = 0.035;
