#pragma once
// How a puzzle's pages are set: the paper, the cell size, the typeface and its size, the clue
// lists run on or one clue a line in one or two columns. Plain data (no Qt), kept in
// Lexigrid.ini by the window and given on the command line to `lexigrid --export`.
#include <optional>
#include <string>
#include <string_view>

#include "puzzle/ClueParagraphs.h"

enum class TPaper { A4, A5, Custom };

struct TPageSettings {
    TPaper Paper = TPaper::A4;
    double WidthMm = 210;   // the paper of Custom; A4 and A5 have their own
    double HeightMm = 297;
    double CellMm = 0;      // 0: as large as the page allows, up to kMaxAutoCellMm
    std::string Font = "DejaVu Sans";
    double FontPoints = 9;  // the clues; the title and headings are set larger
    int Columns = 2;        // 1 or 2
    TClueSetting Clues = TClueSetting::RunOn;

    bool operator==(const TPageSettings&) const = default;
};

inline constexpr double kPageMarginMm = 15;
inline constexpr double kMinPaperMm = 90;
inline constexpr double kMaxPaperMm = 1000;
inline constexpr double kMinCellMm = 3;
inline constexpr double kMaxCellMm = 25;
inline constexpr double kMaxAutoCellMm = 10;
inline constexpr double kMinFontPoints = 5;
inline constexpr double kMaxFontPoints = 24;

// The paper's size in millimetres, portrait.
double PaperWidthMm(const TPageSettings& settings);
double PaperHeightMm(const TPageSettings& settings);

// Every value brought into its bounds (a custom paper, the cell, the size, the columns; an
// empty typeface becomes the default), so that no setting read from a file or typed can make
// a page that cannot be set.
TPageSettings BoundedSettings(TPageSettings settings);

// "A4", "A5" or "WIDTHxHEIGHT" in millimetres ("148x210"); none for anything else.
std::optional<TPageSettings> WithPaper(TPageSettings settings, std::string_view paper);
std::string PaperName(const TPageSettings& settings);

// A number as a user writes it: digits with one point or comma; none for anything else.
std::optional<double> ParseMillimetres(std::string_view text);
