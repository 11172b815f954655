/*
 * Walks two numberings of the same size in step and turns each index where they differ back into a
 * column and row.
 */
#include "puzzle/NumberChanges.h"

#include <algorithm>
#include <cstddef>

std::vector<TCellPlace> ChangedNumbers(const TNumbering& before, const TNumbering& after) {
    if (before.Cols != after.Cols || before.Rows != after.Rows)
        return AllCells(after.Cols, after.Rows);
    // Both lists hold the numbers row by row: compared side by side.
    std::vector<TCellPlace> changed;
    // The shorter length bounds the loop, so neither list is read past its end if their lengths
    // differ.
    const std::size_t count = std::min(before.Numbers.size(), after.Numbers.size());
    int c = 0;
    int r = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (before.Numbers[i] != after.Numbers[i])
            changed.push_back({c, r});
        // Keeps c and r in step with i without dividing: with 5 columns, i = 7 is reached with c =
        // 2 and r = 1.
        if (++c == after.Cols) {
            c = 0;
            ++r;
        }
    }
    return changed;
}
