#pragma once
// The clues a сканворд's clue cell is offered for its answer: the clue collection's short
// clues first (they are written to fit a cell), then the author's library, then the other
// offers (ClueChoice.h: the collection's full clues, the dictionaries' definitions), each text
// once.
#include <string>
#include <string_view>
#include <vector>

#include "clues/ClueChoice.h"

std::vector<std::string> ScanwordClueOffers(std::string_view answer, const TClueSources& sources);
