/*
 * Renumbers one cell's coordinates in place, choosing the arithmetic by the kind of change.
 */
#include "grid/GridLineChange.h"

bool MapCell(const TGridLineChange& change, int& col, int& row)
{
    using K = TGridLineChange::TKind;
    switch (change.Kind) {
    case K::InsertColumn:
        // The column at Index moves too: inserting at 2 sends column 2 to 3 and leaves 1.
        if (col >= change.Index)
            ++col;
        return true;
    case K::DeleteColumn:
        if (col == change.Index)
            return false;
        if (col > change.Index)
            --col;
        return true;
    case K::InsertRow:
        if (row >= change.Index)
            ++row;
        return true;
    case K::DeleteRow:
        if (row == change.Index)
            return false;
        // With Index 2, row 3 becomes 2 and row 1 stays.
        if (row > change.Index)
            --row;
        return true;
    case K::Shift:
        col += change.Dx;
        row += change.Dy;
        return true;
    }
    // Reached only when Kind holds none of the enumerators.
    return false;
}
