// libFuzzer target: the readers of the sources of famous names over arbitrary bytes, read as
// a compiled Qt translation file, a planetary nomenclature, a table of categories, a bilingual
// dictionary marking myth names and a WikDict dictionary; and the honoured names made from
// whatever the first three accept. A damaged file is refused with ELexiconError; every name
// given is a dictionary word.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "lexicon/CompiledTranslations.h"
#include "lexicon/HonourCategories.h"
#include "lexicon/HonouredNames.h"
#include "lexicon/LexiconError.h"
#include "lexicon/MarkedMythNames.h"
#include "lexicon/PlanetaryNomenclature.h"
#include "lexicon/ProperNounTranslations.h"
#include "search/core/Entry.h"

namespace {

void CheckWords(const std::vector<TNameEntry>& entries) {
    for (const TNameEntry& entry : entries)
        FuzzCheck(IsDictionaryWord(entry.Word), "a name is a dictionary word");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    TCompiledTranslations translations;
    try {
        translations = TCompiledTranslations(input);
        FuzzCheck(translations.Size() <= size / 10, "no more translations than the file has room for");
    } catch (const ELexiconError&) {
    }
    THonourCategories categories;
    try {
        categories = THonourCategories(input);
    } catch (const ELexiconError&) {
    }
    try {
        const std::vector<TPlanetaryFeature> features = PlanetaryFeatures(input);
        FuzzCheck(features.size() <= kMaxPlanetaryFeatures, "features stay within their limit");
        const THonouredNames names = HonouredNames(features, translations, categories);
        CheckWords(names.People);
        CheckWords(names.Characters);
        CheckWords(names.Figures);
    } catch (const ELexiconError&) {
    }
    CheckWords(MarkedMythNames(input));
    for (const std::string& name : ProperNounTranslations(input))
        FuzzCheck(IsDictionaryWord(name), "a translated name is a dictionary word");
    return 0;
}
