#pragma once
// The slots that have no clue yet (or blanks only), by number: what an export or a print leaves out of its
// lists, and what the user is told before it and by «Проверить».
#include <cstddef>
#include <string>
#include <vector>

#include "puzzle/PuzzleView.h"

struct TEmptyClues {
    std::vector<int> Across;  // numbers, in number order
    std::vector<int> Down;
    std::size_t Slots = 0;    // every slot of the crossword

    std::size_t Count() const { return Across.size() + Down.size(); }
};

TEmptyClues EmptyClues(const TPuzzleView& view);

// "Пустых определений: 52 из 80 (по горизонтали: 1, 5; по вертикали: 2)", UTF-8, with at most
// `shown` numbers per direction and "…" after them; empty when every slot has its clue.
std::string EmptyCluesMessage(const TEmptyClues& empty, std::size_t shown = 30);
