#pragma once
// Theme words fitted into a grid for the author. The words go in longest first; two words of
// one length go as a pair into two slots that the half turn of the grid maps onto each other,
// where such a pair of slots takes them, and one by one elsewhere otherwise (a single word
// tries first a slot the half turn maps onto itself). A word goes into a slot whose letters
// agree with it only when the grid still fills around the words placed so far, as the search
// tells within a short time: a place where it fills with words at or above the minimum scores
// first, one where it fills at all only when there is none. A word that no slot takes so is
// named as not placed. The placed
// words stand as given letters, kept as they are by the fill that follows (GridFill.h).
#include <string>
#include <vector>

#include "grid/GridCells.h"
#include "fill/FillProblem.h"
#include "fill/FillWords.h"
#include "fill/GridFill.h"
#include "fill/ScoredFill.h"
#include "grid/SlotFinder.h"

struct TThemePlacement {
    TGridCells Grid;                    // with the placed words written in
    std::vector<TSlot> Slots;           // where the placed words stand
    std::vector<std::string> Placed;    // capitals, cp1251, in the order given
    std::vector<std::string> Unplaced;  // likewise: no slot took them, or not a word a cell holds
};

// The theme words in any case (cp1251); repeats count once. `words` are those the fill may use
// around them, `policy` their minimum scores; the options give the time limit, the seed and
// the cancel flag.
TThemePlacement PlaceThemeWords(const TGridCells& grid, const TFillRegion& region, const std::vector<std::string>& theme,
                                const std::vector<TScoredWord>& words, const TScorePolicy& policy,
                                const TFillOptions& options);

// The slot the half turn of the grid maps the slot onto.
TSlot HalfTurnSlot(const TGridCells& grid, const TSlot& slot);
