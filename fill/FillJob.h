#pragma once
// One fill from start to end, as the window's worker thread and lexidic run it: the grid's
// slots, the words of the ticked dictionaries for their lengths, the search, and the grid
// with the words written in. The texts tell a person how it ended.
#include <string>
#include <vector>

#include "basics/GridCells.h"
#include "fill/FillProblem.h"
#include "fill/GridFill.h"
#include "search/core/FindWords.h"

struct TFillJob {
    TGridCells Grid;
    TFillRegion Region;
    std::vector<TDictionaryFile> Dictionaries;
    TFillOptions Options;
};

struct TFillJobResult {
    TGridFillPlan Plan;
    TFillOutcome Outcome;
    TGridCells Grid;                    // the job's grid, filled when the outcome is Filled
    std::vector<std::string> Messages;  // the dictionaries' problems, cp1251
    std::size_t Words = 0;              // distinct dictionary words of the slots' lengths
};

TFillJobResult RunFillJob(const TFillJob& job);

// The slot's place and pattern for people: "across at column 3, row 1: К??Т" (columns and rows
// counted from 1, '?' for an empty cell), in cp1251; `russian` gives it in Russian.
std::string SlotDescription(const TGridCells& grid, const TSlot& slot, bool russian);

// Why a job ended without a fill, in Russian (cp1251); empty for a filled grid.
std::string FillFailureText(const TFillJobResult& result, int seconds);
