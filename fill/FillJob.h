#pragma once
// One fill from start to end, as the window's worker thread and lexidic run it: the grid's
// slots, the words of the ticked dictionaries for their lengths, the search, and the grid
// with the words written in. The texts tell a person how it ended.
#include <string>
#include <vector>

#include "grid/GridCells.h"
#include "fill/FillProblem.h"
#include "fill/GridFill.h"
#include "fill/ImprovingFill.h"
#include "fill/ScoredFill.h"
#include "search/core/FindWords.h"
#include "wordlists/OwnWords.h"

struct TFillJob {
    TGridCells Grid;
    TFillRegion Region;
    std::vector<TDictionaryFile> Dictionaries;
    TFillOptions Options;
    TScorePolicy Scores;
    // A word of a default dictionary that a solver can be given no clue for counts just below
    // its length's minimum: the fill takes it only where nothing else fits, and says so.
    TClueCheck Clues;
    // The author's word lists and the crossword's bans, over every dictionary.
    TOwnWords Own;
    TFillImproved Improved;  // told of the first fill and each better one
    // Theme words (cp1251, any case) placed before the fill (ThemeWords.h) and kept by it.
    std::vector<std::string> Theme;
};

struct TFillJobResult {
    TGridFillPlan Plan;
    TFillOutcome Outcome;
    TGridCells Grid;                    // the job's grid, filled when the outcome is Filled
    std::vector<std::string> Messages;  // the dictionaries' problems, cp1251
    std::size_t Words = 0;              // distinct dictionary words of the slots' lengths
    TFillScores Scores;                 // of the fill, when the outcome is Filled
    std::vector<std::string> Unclued;   // words counted below the minimum for want of a clue, sorted
    std::vector<std::string> ThemePlaced;    // capitals, cp1251, in the order given
    std::vector<std::string> ThemeUnplaced;  // likewise
};

TFillJobResult RunFillJob(const TFillJob& job);

// The slot's place and pattern for people: "across at column 3, row 1: К??Т" (columns and rows
// counted from 1, '?' for an empty cell, "\x00" for a control character), in cp1251; `russian`
// gives it in Russian.
std::string SlotDescription(const TGridCells& grid, const TSlot& slot, bool russian);

// For a fill that needed words below the minimum score: which slots, in Russian (cp1251), one
// line each ("по горизонтали, столбец 3, строка 1: КОТ (оценка 12)", or "(нет определения)"
// for a word counted below it for want of a clue); empty otherwise.
std::string BelowMinimumText(const TFillJobResult& result);

// The theme words no slot took, in Russian (cp1251): "Не удалось поставить: КОТ, МЫШЬ"; empty
// when every one stands.
std::string ThemeUnplacedText(const TFillJobResult& result);

// Why a job ended without a fill, in Russian (cp1251); empty for a filled grid.
std::string FillFailureText(const TFillJobResult& result, int seconds);
