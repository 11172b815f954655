#pragma once
// The fill's weakest answers, for the check: the complete words of the grid, lowest score
// first, so the author sees which answers to replace. Every answer below the minimum score
// is listed, and the lowest others until at least `atLeast` are, so a clean fill still shows
// where it is weakest. A word no ticked dictionary holds has no score and is left to the
// check's own finding ("Нет в словарях").
#include <cstddef>
#include <string>
#include <vector>

#include "grid/GridCells.h"
#include "fill/ScoredFill.h"
#include "grid/SlotFinder.h"

struct TWeakAnswer {
    TSlot Slot;
    std::string Word;  // capitals, cp1251
    int Score = 0;
    bool BelowMinimum = false;
};

// How many of the weakest answers the check lists at least.
inline constexpr std::size_t kWeakAnswersListed = 5;

// Lowest score first; equal scores in GridSlots order.
std::vector<TWeakAnswer> WeakestAnswers(const TGridCells& grid, const TScoreOf& scoreOf, int minScore,
                                        std::size_t atLeast);
