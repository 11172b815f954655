/*
 * Adds and removes border lines, clears the selection in two ways, selects everything and makes a
 * fresh grid. EdgeLineChange turns an edge into a line kind and index, and both edge commands act
 * on its answer, so a caller asking it before the command gets the very line that is edited. The
 * two delete commands share ReplaceSelected and differ only in which cells they pick.
 */
#include "editor/core/GridShape.h"

#include "basics/CellKinds.h"
#include "grid/GridRules.h"
#include "editor/core/BlockLines.h"

TGridLineChange EdgeLineChange(const TGridCells& grid, TGridEdge edge, bool insert) {
    using K = TGridLineChange::TKind;
    switch (edge) {
    case TGridEdge::Left:
        return {insert ? K::InsertColumn : K::DeleteColumn, 0};
    case TGridEdge::Right:
        // Insertion goes one past the last column, deletion takes the last one: with 10 columns
        // the index is 10 or 9.
        return {insert ? K::InsertColumn : K::DeleteColumn, insert ? grid.ColCount() : grid.ColCount() - 1};
    case TGridEdge::Top:
        return {insert ? K::InsertRow : K::DeleteRow, 0};
    case TGridEdge::Bottom:
        return {insert ? K::InsertRow : K::DeleteRow, insert ? grid.RowCount() : grid.RowCount() - 1};
    }
    // Reached only by a value that is none of the four edges.
    return {};
}

bool AddEdgeLine(TGridCells& grid, TGridEdge edge) {
    const TGridLineChange line = EdgeLineChange(grid, edge, true);
    const bool column = line.Kind == TGridLineChange::TKind::InsertColumn;
    // Only the count that would grow is tested, so a grid with 150 columns can still gain rows.
    if ((column ? grid.ColCount() : grid.RowCount()) >= kMaxGridSide)
        return false;
    if (column)
        InsertBlockColumn(grid, line.Index);
    else
        InsertBlockRow(grid, line.Index);
    return true;
}

void RemoveEdgeLine(TGridCells& grid, TGridEdge edge) {
    const TGridLineChange line = EdgeLineChange(grid, edge, false);
    if (line.Kind == TGridLineChange::TKind::DeleteColumn)
        RemoveColumn(grid, line.Index);
    else
        RemoveRow(grid, line.Index);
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
            // A cell that already holds the text does not count as changed, so a command repeated
            // on the same selection returns false the second time.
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

// The pick only has to spare block cells; cells that are already empty are passed over by
// ReplaceSelected.
bool DeleteSelectionText(TGridCells& grid) {
    return ReplaceSelected(grid, EmptyCell, [](const std::string& now) { return now != BlockCell; });
}

void SelectAll(TGridCells& grid) { grid.SetSelection({0, 0, grid.ColCount() - 1, grid.RowCount() - 1}); }

void MakeBlockGrid(TGridCells& grid, int cols, int rows) {
    // The size is set before filling, and the loop reads the count back from the grid because it
    // may differ from cols: a count below 1 is raised.
    grid.SetColCount(cols);
    grid.SetRowCount(rows);
    for (int c = 0; c < grid.ColCount(); ++c)
        FillColumn(grid, c);
    // Places outside the grid leave it without a selection or a current cell, so commands at the
    // cursor are refused until a cell is picked.
    grid.SetSelection({-1, -1, -1, -1});
}
