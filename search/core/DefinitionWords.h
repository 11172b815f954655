#pragma once
// How the search by definition compares a text with a definition: as whole words, and as the
// forms of those words. A text in folded case (FoldCase) becomes the sequence of its words
// (runs of small Cyrillic or Latin letters and digits), each set off by one blank before and
// after (" широкая река "), so that finding one sequence inside another matches whole words
// in order. The forms of a word are matched through its stem: the word without one common
// Russian noun or adjective ending (река, реки, реку -> рек; дерево, деревья -> дерев). The
// program has no morphological lexicon at run time, so this ending rule stands in for one:
// it may join two words of one stem that are no forms of each other, and misses forms that
// change the stem (лев, льва).
#include <string>
#include <string_view>

// " w1 w2 ... " for the words of a folded text; " " when it has none.
std::string WordSequence(std::string_view folded);

// The same with every word replaced by its stem.
std::string StemSequence(std::string_view folded);

// A small-letter word without its longest common ending, keeping at least two letters.
std::string_view RussianStem(std::string_view word);
