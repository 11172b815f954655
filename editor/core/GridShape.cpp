#include "editor/core/GridShape.h"

#include "basics/CellKinds.h"
#include "basics/GridRules.h"
#include "editor/core/BlockLines.h"

bool AddEdgeLine(TGridCells& grid, TGridEdge edge) {
    const bool horizontal = edge == TGridEdge::Left || edge == TGridEdge::Right;
    const int count = horizontal ? grid.ColCount() : grid.RowCount();
    if (count >= kMaxGridSide)
        return false;
    switch (edge) {
    case TGridEdge::Left:
        InsertBlockColumn(grid, 0);
        break;
    case TGridEdge::Right:
        InsertBlockColumn(grid, count);
        break;
    case TGridEdge::Top:
        InsertBlockRow(grid, 0);
        break;
    case TGridEdge::Bottom:
        InsertBlockRow(grid, count);
        break;
    }
    return true;
}

void RemoveEdgeLine(TGridCells& grid, TGridEdge edge) {
    switch (edge) {
    case TGridEdge::Left:
        RemoveColumn(grid, 0);
        break;
    case TGridEdge::Right:
        RemoveColumn(grid, grid.ColCount() - 1);
        break;
    case TGridEdge::Top:
        RemoveRow(grid, 0);
        break;
    case TGridEdge::Bottom:
        RemoveRow(grid, grid.RowCount() - 1);
        break;
    }
}

namespace {

// Writes `text` into every selected cell inside the grid that `replace` picks; true when a
// cell's content changed.
template <class Pick>
bool ReplaceSelected(TGridCells& grid, const std::string& text, Pick replace) {
    TGridRect inside;
    if (!grid.SelectedCells(inside))
        return false;
    bool changed = false;
    for (int c = inside.Left; c <= inside.Right; ++c)
        for (int r = inside.Top; r <= inside.Bottom; ++r) {
            const std::string& now = grid.Cell(c, r);
            if (now != text && replace(now)) {
                grid.SetCell(c, r, text);
                changed = true;
            }
        }
    return changed;
}

}  // namespace

bool DeleteSelection(TGridCells& grid) {
    return ReplaceSelected(grid, BlockCell, [](const std::string&) { return true; });
}

bool DeleteSelectionText(TGridCells& grid) {
    return ReplaceSelected(grid, EmptyCell, [](const std::string& now) { return now != BlockCell; });
}

void SelectAll(TGridCells& grid) { grid.SetSelection({0, 0, grid.ColCount() - 1, grid.RowCount() - 1}); }

void MakeBlockGrid(TGridCells& grid, int cols, int rows) {
    grid.SetColCount(cols);
    grid.SetRowCount(rows);
    for (int c = 0; c < grid.ColCount(); ++c)
        FillColumn(grid, c);
    grid.SetSelection({-1, -1, -1, -1});
}
