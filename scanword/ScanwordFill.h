#pragma once
// The сканворд's fill: from a frame (its size, picture blocks, and whatever letters and clue
// cells the author fixed, clues with their answers among them) it lays out the clue cells and
// fills the letters, and writes each answer's short clue beside it with its arrow.
//
// The method is a layout step that proposes and a fill step that proves, with restarts: the
// annealing of LayoutSearch.h proposes clue cells that break no rule of a finished grid, the
// classic fill's search (fill/ImprovingFill.h: the same scores and minimum as a crossword's
// fill) fills its runs with words that have a short clue, no word twice, and betters that fill
// for the rest of the layout's share of the time; a layout the search cannot fill in its share
// gives way to a new one, each share longer than the last. Everything random comes from the
// seed; how far a share of the time takes the search depends on the machine.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "grid/GridCells.h"
#include "fill/ScoredFill.h"
#include "puzzle/ScanwordLayout.h"
#include "scanword/LayoutSearch.h"

// A clue longer than this, in characters, wants a clue cell of its own: a half cell holds two
// short lines at the smallest print size.
inline constexpr std::size_t kHalfCellClueCharacters = 16;

struct TScanwordFillJob {
    TGridCells Cells;
    TScanwordLayout Layout;            // the frame's pictures and fixed clue cells
    std::vector<TScoredWord> Words;    // each with a short clue (WordsWithShortClue)
    // The clue written for an answer (cp1251 capitals in, UTF-8 out).
    std::function<std::string(const std::string& word)> ShortClue;
    TScorePolicy Scores;
    TLayoutRules Rules;
    double Seconds = 30;
    std::uint64_t Seed = 1;
    const std::atomic<bool>* Cancel = nullptr;  // set from another thread (the window's) to stop
};

struct TScanwordFillResult {
    bool Filled = false;
    bool Cancelled = false;   // stopped by Cancel before a fill
    TGridCells Cells;         // filled, or the frame as it was
    TScanwordLayout Layout;
    TFillScores Scores;       // of the answers the fill chose
    int Answers = 0;
    int EmptyCells = 0;       // cells outside pictures that are neither letter nor clue cell with a clue
    int Layouts = 0;          // layouts proposed
    int Unfixed = 0;          // fixed answers left out because they met another fixed cell
    int LongCluesShared = 0;  // clues over kHalfCellClueCharacters that still share their cell
};

TScanwordFillResult FillScanword(const TScanwordFillJob& job);

// The cells of a grid of either state that a finished сканворд may not have: blocks that are
// neither clue nor picture, letter cells without a letter, clue cells without a clue.
int CountEmptyCells(const TGridCells& cells, const TScanwordLayout& layout);
