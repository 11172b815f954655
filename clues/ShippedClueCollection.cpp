#include "basics/EmbeddedFile.h"
#include "clues/ClueCollection.h"

LEXI_EMBED_FILE(lexi_clue_collection, LEXI_CLUE_COLLECTION_FILE);

std::string_view ShippedClueCollectionText() {
    return {lexi_clue_collection_begin, static_cast<std::size_t>(lexi_clue_collection_end - lexi_clue_collection_begin)};
}

const TClueCollection& ShippedClueCollection() {
    // Every rule was checked when the program was built; reading checks the layout alone.
    static const TClueCollection collection =
        TClueCollection::Read(ShippedClueCollectionText(), nullptr, TCollectionRules::Layout);
    return collection;
}
