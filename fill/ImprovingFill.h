#pragma once
// The fill by scores that answers at once and betters itself while it may.
//
// First any complete fill, as fast as the search finds one: every word may go in, the choice
// of a word leaning towards the higher scores. Then large-neighbourhood search on the best
// fill so far, the rest of the fill kept as given letters each time:
//  - the lowest score first: the slots holding the fill's lowest words, with the slots that
//    cross them (then two crossings away, and so on up to the whole grid), are filled again
//    from the words above that score; a refill raises the lowest, and a region that has none
//    grows by one crossing;
//  - then the mean: around one word at a time, weakest first (with its crossings, then two
//    crossings away), the region is filled again with that slot held above its word's score
//    and every other at or above the fill's lowest; a refill of a higher total is kept.
// A slot that the given letters spell out whole keeps its word, and one they leave no word
// above the lowest keeps its best; both are left out of the lowest the refills raise. A refill for the mean keeps a word at or above its length's minimum score wherever the fill
// before had one; the refills for the lowest raise the words below the minimum first, so they
// stand only where no fill without them was found. The fill
// ends at the time limit, on cancel, after the first fill when asked, or when no region is
// left to try; its outcome is the best fill found (Filled also when stopped after one), or
// why there is none.
#include <functional>
#include <vector>

#include "fill/FillProblem.h"
#include "fill/FillWords.h"
#include "fill/ScoredFill.h"

// Told of the first fill and of each better one, on the thread of the search.
using TFillImproved = std::function<void(const TFillOutcome& outcome, const TFillScores& scores)>;

TFillOutcome SearchBestFill(const TFillProblem& problem, const std::vector<TScoredWord>& words,
                            const TScorePolicy& policy, const TFillOptions& options, const TFillImproved& improved = {});
