/*
 * Either the kept tail supplies everything after the cells or fresh sections do; the two are never
 * joined.
 */
#include "puzzle/UnreadTail.h"

#include "puzzle/ClueSection.h"

std::string TailImage(const std::vector<TClue>& clues, const TUnreadTail& tail) { return TailImage(clues, {}, tail); }

std::string TailImage(const std::vector<TClue>& clues, const std::string& layoutImage, const TUnreadTail& tail) {
    return tail.KeptWith(clues, layoutImage) ? tail.Bytes : ClueSectionImage(clues) + layoutImage;
}
