#pragma once
// The cells of a string grid, without any widget: the crossword lives here. Counts never go
// below 1; every cell access is checked, so a command given coordinates outside the grid
// (for example while there is no current cell) reads an empty text and writes nothing.
// The current cell and the anchor span the selection; (-1, -1) for both means no selection.
#include <string>
#include <vector>

struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const TGridRect&) const = default;
};

class TGridCells {
public:
    TGridCells(int cols = 5, int rows = 5);

    int ColCount() const { return cols_; }
    int RowCount() const { return rows_; }
    // Keeps every cell that stays inside; new cells have empty text. Pulls the current cell
    // back onto the last column or row if it fell outside and shrinks the selection to it.
    void SetColCount(int cols);
    void SetRowCount(int rows);

    bool Contains(int col, int row) const { return col >= 0 && row >= 0 && col < cols_ && row < rows_; }
    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, const std::string& text);

    void CopyColumn(int from, int to);  // column `to` takes column `from`'s texts
    void CopyRow(int from, int to);

    int Col() const { return col_; }
    int Row() const { return row_; }
    void SetCol(int col);  // moves the current cell; the selection collapses onto it
    void SetRow(int row);
    int AnchorCol() const { return anchorCol_; }
    int AnchorRow() const { return anchorRow_; }

    // The rectangle spanned by anchor and current cell, normalised (Left <= Right).
    TGridRect Selection() const;
    // Anchor := (Left, Top), current := (Right, Bottom); taken as given, unchecked.
    void SetSelection(const TGridRect& rect);
    // Moves the current cell and, unless extending, the anchor with it.
    void MoveCurrent(int col, int row, bool extend);

    bool IsSelected(int col, int row) const;
    // The selection clipped to the grid; false when no cell of it lies inside.
    bool SelectedCells(TGridRect& inside) const;
    // Writes text into every selected cell inside the grid, column by column.
    void FillSelection(const std::string& text);

private:
    std::size_t Index(int col, int row) const { return static_cast<std::size_t>(col) * rows_ + row; }
    void Resize(int cols, int rows);

    int cols_;
    int rows_;
    std::vector<std::string> cells_;  // column-major
    int col_ = 0;
    int row_ = 0;
    int anchorCol_ = 0;
    int anchorRow_ = 0;
};
