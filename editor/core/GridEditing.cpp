#include "editor/core/GridEditing.h"

#include "basics/CellKinds.h"
#include "basics/KeyCodes.h"
#include "basics/Letters.h"

namespace {

bool SelectionHoldsBlock(const TGridCells& cells) {
    TGridRect inside;
    if (!cells.SelectedCells(inside))
        return false;
    for (int c = inside.Left; c <= inside.Right; ++c)
        for (int r = inside.Top; r <= inside.Bottom; ++r)
            if (IsBlockCell(cells.Cell(c, r)))
                return true;
    return false;
}

void SetMirrored(TGridCells& cells, int col, int row, const std::string& text) {
    cells.SetCell(cells.ColCount() - 1 - col, cells.RowCount() - 1 - row, text);
}

// Fills the selection (and, when symmetric, the symmetric place of each of its cells);
// false when no cell of it lies inside the grid.
bool FillSelected(TGridCells& cells, const std::string& text, bool symmetric) {
    TGridRect inside;
    if (!cells.SelectedCells(inside))
        return false;
    cells.FillSelection(text);
    if (symmetric)
        for (int c = inside.Left; c <= inside.Right; ++c)
            for (int r = inside.Top; r <= inside.Bottom; ++r)
                SetMirrored(cells, c, r, text);
    return true;
}

bool IsArrow(int key) { return key == vk::Left || key == vk::Up || key == vk::Right || key == vk::Down; }

// Paints the cell being left with the pen and moves one step, staying inside the grid.
void DrawStroke(TGridCells& cells, int key, bool toDraw, bool symmetric) {
    const int col = cells.Col();
    const int row = cells.Row();
    cells.SetCell(col, row, toDraw ? EmptyCell : BlockCell);
    if (symmetric)
        SetMirrored(cells, col, row, toDraw ? EmptyCell : BlockCell);
    if (key == vk::Left && col > 0)
        cells.SetCol(col - 1);
    else if (key == vk::Right && col < cells.ColCount() - 1)
        cells.SetCol(col + 1);
    else if (key == vk::Up && row > 0)
        cells.SetRow(row - 1);
    else if (key == vk::Down && row < cells.RowCount() - 1)
        cells.SetRow(row + 1);
}

}  // namespace

TKeyDownOutcome GridKeyDown(TGridCells& cells, int& key, bool ctrl, bool& toDraw, bool symmetric) {
    TKeyDownOutcome out;
    if (key == vk::Escape)
        out.closeWindow = true;
    if (key == vk::Insert) {
        key = vk::None;
        out.modified = FillSelected(cells, EmptyCell, symmetric);
    }
    if (key == vk::Return) {
        key = vk::None;
        out.findWord = true;
    }
    if (key == vk::Control) {
        // The pen follows the cell under the cursor; a letter cell keeps the last pen.
        const std::string& current = cells.Cell(cells.Col(), cells.Row());
        if (IsEmptyCell(current))
            toDraw = false;
        if (IsBlockCell(current))
            toDraw = true;
    }
    if (ctrl && IsArrow(key)) {
        // Consumed either way, so the grid neither moves nor scrolls as well.
        if (cells.Contains(cells.Col(), cells.Row())) {
            DrawStroke(cells, key, toDraw, symmetric);
            out.modified = true;
        }
        key = vk::None;
    }
    return out;
}

bool GridKeyPress(TGridCells& cells, char key, TKeyMapping mapping, bool symmetric) {
    if (key == EmptyChar)
        return FillSelected(cells, SelectionHoldsBlock(cells) ? EmptyCell : BlockCell, symmetric);
    key = MapTypedKey(key, mapping);
    if (Rus.contains(key))
        key = UpperCase(key);
    if (!Rus.contains(key))
        return false;
    return FillSelected(cells, std::string(1, key), false);
}

std::string CellPositionText(int col, int row, const TGridRect& selection) {
    std::string text = std::to_string(col + 1) + ":" + std::to_string(row + 1);
    const int width = selection.Right - selection.Left + 1;
    const int height = selection.Bottom - selection.Top + 1;
    if (width > 1 || height > 1)
        text += " " + std::to_string(width) + "x" + std::to_string(height);
    return text;
}
