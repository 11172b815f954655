#include "puzzle/UnreadTail.h"

#include "puzzle/ClueSection.h"

std::string TailImage(const std::vector<TClue>& clues, const TUnreadTail& tail, const TPuzzleDetails& details) {
    return tail.KeptWith(clues, details) ? tail.Bytes : ClueSectionImage(clues) + DetailsSectionImage(details);
}
