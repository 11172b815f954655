/*
 * Flattens one ClueOffers result into a plain list in three passes, each adding only the texts not
 * listed yet.
 */
#include "clues/ScanwordClueOffers.h"

#include <algorithm>

std::vector<std::string> ScanwordClueOffers(std::string_view answer, const TClueSources& sources) {
    const std::vector<TClueOffer> offers = ClueOffers(answer, sources);
    std::vector<std::string> out;
    const auto add = [&](const std::string& text) {
        if (!text.empty() && std::find(out.begin(), out.end(), text) == out.end())
            out.push_back(text);
    };
    for (const TClueOffer& offer : offers)
        add(offer.Short);
    for (const TClueOffer& offer : offers)
        if (offer.FromLibrary)
            add(offer.Text);
    // Library texts come round again here, and add drops them as repeats.
    for (const TClueOffer& offer : offers)
        add(offer.Text);
    return out;
}
