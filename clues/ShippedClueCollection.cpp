#include "clues/ClueCollection.h"

// The collection's text is put into the program as it stands, so that no installed file can
// go missing or be of another version than the program that reads it.
asm(".section .rodata\n"
    ".global lexi_clue_collection_begin\n"
    "lexi_clue_collection_begin:\n"
    ".incbin \"" LEXI_CLUE_COLLECTION_FILE "\"\n"
    ".global lexi_clue_collection_end\n"
    "lexi_clue_collection_end:\n"
    ".previous\n");

extern "C" const char lexi_clue_collection_begin[];
extern "C" const char lexi_clue_collection_end[];

std::string_view ShippedClueCollectionText() {
    return {lexi_clue_collection_begin, static_cast<std::size_t>(lexi_clue_collection_end - lexi_clue_collection_begin)};
}

const TClueCollection& ShippedClueCollection() {
    static const TClueCollection collection = TClueCollection::Read(ShippedClueCollectionText());
    return collection;
}
