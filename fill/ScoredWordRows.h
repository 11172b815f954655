#pragma once
// A search window's word list with each word's score: the words keep the order the search
// gives them unless the author asks for the best first; a word scoring below the minimum
// score (the autofill's, from the settings) is marked low, and left out when the author
// hides such words. A word no dictionary scores counts as kMiddleScore, as the fill counts it.
#include <cstddef>
#include <string>
#include <vector>

#include "fill/ScoredFill.h"

enum class TWordOrder {
    AsFound,    // the search's order
    BestFirst,  // highest score first; equal scores keep the search's order
};

struct TWordListView {
    int MinScore = 0;
    bool HideLow = false;
    TWordOrder Order = TWordOrder::AsFound;
};

struct TScoredRow {
    std::string Word;
    int Score = 0;
    bool Low = false;  // below the minimum score
};

struct TScoredRows {
    std::vector<TScoredRow> Rows;
    std::size_t Hidden = 0;  // low words left out
};

TScoredRows ScoredWordRows(const std::vector<std::string>& words, const TScoreOf& scoreOf, const TWordListView& view);
