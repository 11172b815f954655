/*
 * Turns window sizes into allowed ones, and grid sizes into a cell side and letter height.
 */
#include "editor/core/FormFit.h"

#include <algorithm>

TWindowBox FitWindowLimits(TWindowBox window, int screenHeight) {
    if (screenHeight < window.top + window.height)
        window.height = screenHeight - window.top;
    if (window.width < NarrowWindowWidth)
        window.width = MinWindowWidth;
    // Runs after the cut to the screen, so the minimum wins even where the window then reaches
    // below the screen.
    if (window.height < LowWindowHeight)
        window.height = MinWindowHeight;
    return window;
}

int CellSide(int gridWidth, int gridHeight, int cols, int rows) {
    cols = std::max(cols, 1);
    rows = std::max(rows, 1);
    // The tighter direction decides: 601 by 401 pixels for 20 by 10 cells gives min(30, 40) = 30.
    const int side = std::min((gridWidth - 1) / cols, (gridHeight - 1) / rows);
    return std::max(side, MinCellWidth);
}

int LetterHeight(int side) { return side * 7 / 8; }
