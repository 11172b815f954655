#pragma once
// A сканворд's clue fitted to its place in a clue cell, as magazines set it: lines broken at
// spaces and, where a word does not fit, at its syllables with a hyphen; the type as large
// as the place allows, from the largest size down in small steps to the least size that is
// still read, below which a clue does not fit. Whole words are set at a size up to a point
// smaller rather than a word broken for a larger one. The printed page, the exported SVG, the
// window's grid and the tests of the clue collection all fit clues with this one function,
// each measuring with its own typeface through TClueTextMeasure, in a length unit of its
// choice (millimetres on paper, pixels on the screen).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TClueTextMeasure {
public:
    virtual ~TClueTextMeasure() = default;
    // The width of the UTF-8 text on one line at this type size (points).
    virtual double Width(std::string_view utf8, double points) const = 0;
    // The distance from a line's top to the next line's top at this size.
    virtual double LineStep(double points) const = 0;
};

struct TClueSizes {
    double Largest = 8;   // points
    double Least = 6;     // points: the smallest size a clue is printed in
    double Step = 0.25;   // points
};

// The sizes of the printed page; the window shows the same.
inline constexpr TClueSizes kPrintedClueSizes{};

struct TFittedClue {
    std::vector<std::string> Lines;  // UTF-8, a hyphen ending a line where a word was broken
    double Points = 0;
    // False when the text does not fit even at the least size: Lines are then those of the
    // least size, some wider than the place or more than it holds.
    bool Fits = false;
};

// Fits the text (spaces between words; runs of spaces count as one) into a place of this
// width and height. An empty text fits as no line at the largest size.
TFittedClue FitClueText(std::string_view utf8, double width, double height, const TClueTextMeasure& measure,
                        const TClueSizes& sizes = kPrintedClueSizes);

// Where clue `index` of `count` may stand in a clue cell of this side (one clue the whole
// cell, two a half each), in the caller's unit from the cell's top-left corner: the cell less
// a small margin on every side.
struct TClueRoom {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};
TClueRoom ClueRoomOf(double side, std::size_t index, std::size_t count);

// The clue fitted into its room of a clue cell: what the painters set, and the tests check.
TFittedClue FitClueInCell(std::string_view utf8, double side, std::size_t index, std::size_t count,
                          const TClueTextMeasure& measure, const TClueSizes& sizes = kPrintedClueSizes);
