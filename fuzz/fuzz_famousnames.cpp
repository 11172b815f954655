// libFuzzer target: the readers of the sources of famous names over arbitrary bytes, read as
// a compiled Qt translation file, a planetary nomenclature, a table of categories, a bilingual
// dictionary marking myth names, a WikDict dictionary, a word list of web text (Russian or
// another Cyrillic language's) and WordNet's nouns; and the honoured names made from whatever
// the first three accept. A damaged file is refused with ELexiconError; every name given is a
// dictionary word, every transliteration key small Latin letters, every spelling key small
// Russian letters.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "basics/Cp1251.h"
#include "lexicon/CompiledTranslations.h"
#include "lexicon/CyrillicSpellingKey.h"
#include "lexicon/ForeignWebNames.h"
#include "lexicon/HonourCategories.h"
#include "lexicon/HonouredNames.h"
#include "lexicon/LexiconError.h"
#include "lexicon/MarkedMythNames.h"
#include "lexicon/PlanetaryNomenclature.h"
#include "lexicon/ProperNounTranslations.h"
#include "lexicon/TransliterationKey.h"
#include "lexicon/WebWords.h"
#include "lexicon/WordNetPeople.h"
#include "search/core/Entry.h"

namespace {

void CheckWords(const std::vector<TNameEntry>& entries) {
    for (const TNameEntry& entry : entries)
        FuzzCheck(IsDictionaryWord(entry.Word), "a name is a dictionary word");
}

void CheckKey(const std::string& key) {
    for (char c : key)
        FuzzCheck(c >= 'a' && c <= 'z', "a transliteration key is small Latin letters");
}

void CheckSpellingKey(const std::string& key) {
    static const std::string kMerged = "\xe9\xfa\xfb\xfc\xfd\xfe\xff";  // й ъ ы ь э ю я, cp1251
    for (char c : key)
        FuzzCheck(static_cast<unsigned char>(c) >= 0xe0 && kMerged.find(c) == std::string::npos,
                  "a spelling key is small Russian letters, the merged ones read as others");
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
    const TWebWords web(input);
    FuzzCheck(!web.Capitalised(input) || IsDictionaryWord(input), "the web list holds dictionary words only");
    for (const std::string& name : web.NamesOnly())
        FuzzCheck(web.Capitalised(name) && !web.InSmallLetters(name), "a name only is capitalised only");
    const TForeignWebNames foreign(input);
    bool utf8 = false;
    const std::string word = Utf8ToCp1251(input, &utf8);
    const std::string spellingKey = CyrillicSpellingKey(word);
    CheckSpellingKey(spellingKey);
    if (utf8 && word.size() >= 2 && word.size() <= 30 && IsCapitalisedCyrillicName(word) && !spellingKey.empty())
        FuzzCheck(foreign.Names(spellingKey), "a list of one name names it");
    try {
        for (const auto& [key, gloss] : WordNetPeople(input)) {
            FuzzCheck(!key.empty(), "a person's key is not empty");
            CheckKey(key);
        }
    } catch (const ELexiconError&) {
    }
    CheckKey(LatinKey(input));
    CheckKey(CyrillicKey(input));
    return 0;
}
