#pragma once
// How a shape command moved the crossword's cells: one column or row inserted or deleted at an
// index, or the whole content shifted by one cell. Whatever is attached to a cell rather than
// stored in it (a clue keyed by its slot's first cell, for example) follows its cell by this.

struct TGridLineChange {
    enum class TKind {
        InsertColumn,  // a new column at Index; columns from Index on move right by one
        DeleteColumn,  // column Index removed; the columns after it move left by one
        InsertRow,     // a new row at Index; rows from Index on move down by one
        DeleteRow,     // row Index removed; the rows after it move up by one
        Shift,         // every cell moves by (Dx, Dy)
    };
    TKind Kind = TKind::Shift;
    int Index = 0;
    int Dx = 0;
    int Dy = 0;
};

// Where the cell at (col, row) is after the change. False when the change removed it (its
// column or row deleted); col and row are then left as they were. Grid bounds are not
// checked here: a shift may carry a cell past the edge, and the caller knows the new size.
bool MapCell(const TGridLineChange& change, int& col, int& row);
