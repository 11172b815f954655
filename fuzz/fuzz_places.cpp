// libFuzzer target: the gazetteer's readers over arbitrary bytes, read both as a gettext
// catalogue and as libgweather's world list, and the names made from whatever both accept.
// A damaged file is refused with ELexiconError; an accepted one gives places whose country is
// one of the places, and entries that are dictionary words.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "lexicon/Gazetteer.h"
#include "lexicon/LexiconError.h"
#include "lexicon/MessageCatalog.h"
#include "lexicon/PlaceNames.h"
#include "search/core/Entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    TMessageCatalog catalogue;
    try {
        catalogue = TMessageCatalog(input);
        FuzzCheck(catalogue.Size() <= size / 8, "no more texts than the table has room for");
    } catch (const ELexiconError&) {
    }
    try {
        const std::vector<TGazetteerPlace> places = GazetteerPlaces(input);
        for (const TGazetteerPlace& place : places)
            FuzzCheck(place.Country < places.size(), "a place's country is a place");
        for (const TNameEntry& entry : PlaceNameEntries(places, catalogue))
            FuzzCheck(IsDictionaryWord(entry.Word), "an entry's word is a dictionary word");
    } catch (const ELexiconError&) {
    }
    return 0;
}
