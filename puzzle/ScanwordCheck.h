#pragma once
// The rules of a finished сканворд, checked with every fault at its cell, for the window's
// «Проверить» and for the filler's own proof. A run is two or more letter cells in a row
// across or down, from a cell that is no letter cell (or the edge) to the next; an answer is a
// run a clue points to. The rules: every run is exactly one answer; every letter belongs to a
// run; every clue points to the first letter of a run; a clue cell holds one or two clues,
// each written; no answer twice; the answers are one connected whole; no cell outside the
// picture blocks is empty (a letter cell still without its letter counts as empty); and an
// answer written with its clue is what the letters read, so crossing answers agree.
#include <string>
#include <vector>

#include "grid/GridCells.h"
#include "puzzle/ScanwordLayout.h"

enum class TScanFault {
    StrayRun,         // a run no clue points to: at its first letter
    OrphanLetter,     // a letter in no run
    ClueNowhere,      // a clue whose arrow leads outside, to no letter cell, to a single letter or into a run
    ThreeClues,       // a clue cell with more than two clues
    ClueCellWithoutClue,  // a clue cell with no clue: an empty panel
    ClueWithoutText,  // a clue not written yet
    RunCluedTwice,    // a second clue pointing to the same run: at the second clue's cell
    RepeatedAnswer,   // a word answering a second run: at that run's first letter
    Disconnected,     // a group of answers apart from the largest: at its first answer's first letter
    EmptyCell,        // a block that is neither clue nor picture, or a letter cell without its letter
    LettersDisagree,  // a clue's written answer that its run does not read: at the first cell that differs
};

struct TScanFaultAt {
    TScanFault Fault = TScanFault::StrayRun;
    int Col = 0;
    int Row = 0;
    int Clue = -1;  // the clue's index in its cell, for the faults of one clue

    bool operator==(const TScanFaultAt&) const = default;
};

// Every fault, grouped in the order of TScanFault, each group in the order its cells are found.
std::vector<TScanFaultAt> CheckScanword(const TGridCells& cells, const TScanwordLayout& layout);

// What the fault means for the author, UTF-8, one short sentence.
const char* ScanFaultText(TScanFault fault);
