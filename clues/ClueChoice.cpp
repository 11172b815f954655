/*
 * Collects candidate clues for an answer from several sources in order of preference, dropping
 * repeated texts, and uses the first candidate to fill slots that lack a clue. The sources use
 * different encodings, so answers and texts are converted between cp1251 and UTF-8 on the way. A
 * null library or collection is skipped.
 */
#include "clues/ClueChoice.h"

#include <algorithm>

#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "clues/ClueCollection.h"
#include "clues/ClueLibrary.h"
#include "clues/CluePhrase.h"
#include "puzzle/ClueLookup.h"
#include "puzzle/PuzzleView.h"
#include "grid/SlotFinder.h"

namespace {

void Offer(std::vector<TClueOffer>& offers, std::string text, bool fromLibrary, std::string shortText = {}) {
    if (text.empty())
        return;
    // The first offer of a text wins: a clue held by both the library and the collection stays
    // marked as the library's, and the collection's short form is not added to it.
    const bool known = std::any_of(offers.begin(), offers.end(), [&](const TClueOffer& offer) { return offer.Text == text; });
    if (!known)
        offers.push_back({std::move(text), fromLibrary, std::move(shortText)});
}

// A slot whose every cell holds a letter; its cells in capitals.
bool FilledAnswer(const std::string& pattern) {
    return !pattern.empty() && std::all_of(pattern.begin(), pattern.end(), [](char c) { return HiRus.contains(c); });
}

}  // namespace

std::vector<TClueOffer> ClueOffers(std::string_view answer, const TClueSources& sources) {
    std::vector<TClueOffer> offers;
    if (sources.Library) {
        std::vector<TLibraryClue> clues;
        std::string error;
        if (sources.Library->Find(Cp1251ToUtf8(answer), clues, error)) {
            for (TLibraryClue& clue : clues)
                Offer(offers, std::move(clue.Text), true);
        } else if (sources.Message) {
            // A library that fails to answer does not end the search; the sources below are still
            // asked.
            sources.Message(Utf8ToCp1251(error));
        }
    }
    if (const TOwnWord* own = sources.Own.Find(answer); own && own->Kind == TOwnWordKind::Scored)
        Offer(offers, own->Clue, false);
    if (sources.Collection)
        for (const TCollectionClue& line : sources.Collection->Find(answer))
            Offer(offers, line.Clue, false, line.Short);
    std::vector<std::string> phrased;
    for (const std::string& definition : DefinitionsOfAnswer(answer, sources.Dictionaries, sources.Message))
        phrased.push_back(ClueOfDefinition(definition, answer));
    // Stable, so definitions of equal sense keep the order in which DefinitionsOfAnswer returned
    // them.
    std::stable_sort(phrased.begin(), phrased.end(), [](const std::string& a, const std::string& b) {
        return SenseOfPhrasedClue(a) < SenseOfPhrasedClue(b);
    });
    for (const std::string& clue : phrased)
        Offer(offers, Cp1251ToUtf8(clue), false);
    return offers;
}

TClueFill FillEmptyClues(const TGridCells& cells, TClues& clues, const TClueSources& sources) {
    TClueFill fill;
    const TPuzzleView view = ViewPuzzle(cells, clues);
    for (const std::vector<TClueLine>* lines : {&view.Across, &view.Down})
        for (const TClueLine& line : *lines) {
            const std::string answer = SlotPattern(cells, line.Slot);
            if (!line.Text.empty() || !FilledAnswer(answer))
                continue;
            // Counted before an offer is sought, so Slots minus the size of Given is the number of
            // these slots that got no clue.
            ++fill.Slots;
            const std::vector<TClueOffer> offers = ClueOffers(answer, sources);
            if (!offers.empty() && clues.SetText(cells, line.Slot.Col, line.Slot.Row, line.Slot.Direction, offers.front().Text))
                fill.Given.push_back({Cp1251ToUtf8(answer), offers.front().Text});
        }
    return fill;
}
