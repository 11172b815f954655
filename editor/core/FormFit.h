#pragma once
// Fitting the main window and its grid cells to the window's size: the window limits, the
// square cell side, and the letter height that follows the side. All sizes in pixels.

inline constexpr int MinCellWidth = 20;       // smallest cell side; below it the grid scrolls
inline constexpr int NarrowWindowWidth = 250; // a window narrower than this ...
inline constexpr int MinWindowWidth = 200;    // ... is set to this width
inline constexpr int LowWindowHeight = 100;   // a window lower than this ...
inline constexpr int MinWindowHeight = 150;   // ... is set to this height

struct TWindowBox {
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const TWindowBox&) const = default;
};

// The window's size after the limits: cut to the screen's height below its top, then
// widened to 200 when narrower than 250, raised to 150 when lower than 100.
TWindowBox FitWindowLimits(TWindowBox window, int screenHeight);

// The square cell side for a grid of the given size and counts: the smaller of
// (width - 1) div cols and (height - 1) div rows, at least MinCellWidth.
int CellSide(int gridWidth, int gridHeight, int cols, int rows);

// The letter font's cell height (ascent plus descent) for a cell side: side * 7 div 8.
int LetterHeight(int side);
