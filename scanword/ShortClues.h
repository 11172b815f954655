#pragma once
// The clue collection's short clues, the ones that fit a сканворд's cell: the fill takes only
// words that have one and writes it beside the answer.
#include <string>
#include <vector>

#include "clues/ClueCollection.h"
#include "fill/FillWords.h"

// The short clue of the answer's first line that has one, UTF-8; empty when none has.
std::string ShortClueOf(const TClueCollection& collection, const std::string& word);

// The words that have a short clue, in their order.
std::vector<TScoredWord> WordsWithShortClue(std::vector<TScoredWord> words, const TClueCollection& collection);
