#pragma once
// The scores of a dictionary's words: how familiar each word is to a solver, 0 (unsuitable)
// to 100. An archive may hold, beside the member "N.dic" of its N-letter entry lines, a
// member "N.scores": one decimal score per line, the k-th for the k-th entry line of N.dic.
// The word search asks only for "N.dic", so a dictionary with scores reads as one without.
// A dictionary without scores, or whose scores do not match its lines one for one, counts
// every word as kMiddleScore.
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kMinScore = 0;
inline constexpr int kMaxScore = 100;
inline constexpr int kMiddleScore = 50;

// The name of the member of N-letter scores.
std::string ScoresMemberName(int length);

// The scores of a member's text, one per line; a line that is no number 0-100 gives
// kMiddleScore. At most maxLines are read (the entry lines they belong to); more lines mean
// the member does not belong to those lines, and the result is empty.
std::vector<int> ParseScoreLines(std::string_view text, std::size_t maxLines);

// The scores of the N-letter entries of the archive at path, in the order of the lines of
// N.dic; empty when the archive holds none or cannot be read.
std::vector<int> ReadEntryScores(const std::string& path, int length, std::size_t maxLines);
