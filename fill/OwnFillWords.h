#pragma once
// The author's word lists over the words a fill gathered from its dictionaries
// (wordlists/OwnWords.h): a banned word goes, a scored one takes the author's score in every
// dictionary that holds it, and a scored word of a wanted length that none holds joins them.
#include <vector>

#include "fill/FillWords.h"
#include "wordlists/OwnWords.h"

void ApplyOwnWords(const TOwnWords& own, const std::vector<int>& lengths, std::vector<TScoredWord>& words);
