#pragma once
// The search that fills a problem (FillProblem.h) from a word index.
//
// Each slot keeps its candidates as a bit set over the words of its length; each cell keeps
// the letters both of its slots still allow. Putting a word into a slot, or ruling one out,
// narrows the crossing slots' candidates to the letters left in the shared cells, and so on
// until nothing changes (arc consistency over the cells). The slot with the fewest candidates
// for the number of dead ends its crossings have led to goes first (domain over weighted
// degree; the weights outlive restarts, so each restart starts where the trouble is); its
// candidates are tried in the order that leaves the crossing slots most words. Every narrowing remembers which decisions caused it, so a slot left without
// candidates sends the search straight back to the latest decision responsible
// (conflict-directed backjumping), and the word that failed there is ruled out for as long
// as those causes stand. The search restarts with a new random order after a growing number
// of failures; a word ruled out with no cause at all stays ruled out across restarts.
//
// Given the words' scores (ScoreFloors.h), each slot starts from the words of at least its
// floor, and the options' score weight leans the choice of a word towards the higher scores.
#include "fill/FillProblem.h"
#include "fill/ScoreFloors.h"
#include "fill/WordIndex.h"

TFillOutcome SearchFill(const TFillProblem& problem, const TWordIndex& index, const TFillOptions& options,
                        const TScoreFloors* floors = nullptr);
