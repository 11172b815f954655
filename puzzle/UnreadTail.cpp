/*
 * Chooses between the kept bytes and a newly built clue section.
 */
#include "puzzle/UnreadTail.h"

#include "puzzle/ClueSection.h"

std::string TailImage(const std::vector<TClue>& clues, const TUnreadTail& tail) {
    return tail.KeptWith(clues) ? tail.Bytes : ClueSectionImage(clues);
}
