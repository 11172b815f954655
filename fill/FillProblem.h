#pragma once
// What the search fills, apart from any grid: cells, each with the letters it may hold, and
// slots, each a run of cells that must read as one word of the list. Variable slots receive
// a word; watched slots only keep at least one word that fits, because the fill writes into
// some of their cells without filling them. Words already standing in the grid outside the
// fill are not used again.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "fill/FillLetters.h"

struct TFillProblemSlot {
    std::vector<int> Cells;  // indexes into TFillProblem::Cells, in reading order
    bool Variable = true;
    int Floor = 0;  // the least score of its words, when the search is given the words' scores
};

struct TFillProblem {
    std::vector<TLetterMask> Cells;  // a given letter: that letter alone; an empty cell: all
    std::vector<TFillProblemSlot> Slots;
    std::vector<std::string> UsedWords;
};

struct TFillOptions {
    double Seconds = 30;
    std::uint64_t Seed = 1;
    const std::atomic<bool>* Cancel = nullptr;  // set from another thread to stop the search
    std::atomic<int>* Filled = nullptr;         // variable slots holding a word at present
    // With the words' scores: how much a word's score (0-100) counts beside the words it
    // leaves its crossings when the search picks one to try (0: not at all).
    double ScoreWeight = 0;
    // A fill that betters itself (ImprovingFill.h) ends at its first complete fill.
    bool FirstOnly = false;
};

enum class TFillStatus {
    Filled,       // every variable slot holds a word
    NoCandidate,  // a slot no word fits at all (Slot says which)
    Exhausted,    // every combination was ruled out: the grid has no fill
    TimeLimit,
    Cancelled,
    MemoryLimit,
};

struct TFillOutcome {
    TFillStatus Status = TFillStatus::Exhausted;
    int Slot = -1;                   // NoCandidate: the slot's index
    std::vector<std::string> Words;  // Filled: the word of every slot (empty for watched ones)
    long Tried = 0;                  // words put into a slot
    long Failures = 0;               // branches that ended in a slot without candidates
    long Restarts = 0;
};
