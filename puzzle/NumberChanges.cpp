#include "puzzle/NumberChanges.h"

std::vector<TCellPlace> ChangedNumbers(const TNumbering& before, const TNumbering& after) {
    if (before.Cols != after.Cols || before.Rows != after.Rows)
        return AllCells(after.Cols, after.Rows);
    std::vector<TCellPlace> changed;
    for (int r = 0; r < after.Rows; ++r)
        for (int c = 0; c < after.Cols; ++c)
            if (before.NumberAt(c, r) != after.NumberAt(c, r))
                changed.push_back({c, r});
    return changed;
}
