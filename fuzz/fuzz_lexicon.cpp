// libFuzzer target: the morphological lexicon's reader over an arbitrary word graph and
// paradigm table (the input: a 16-bit little-endian length, that many bytes of word graph,
// then the paradigm table), with small fixed tables of endings, tags and prefixes. A damaged
// file is refused with ELexiconError; an accepted one gives word forms whose other forms are
// made within the tables' bounds, and the noun headwords and names of a walk that ends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "lexicon/CommonNouns.h"
#include "lexicon/Lexicon.h"
#include "lexicon/LexiconError.h"
#include "lexicon/LexiconNames.h"
#include "search/core/Entry.h"

namespace {

const char* const Suffixes = R"(["", "\u0430", "\u044b", "\u044f\u0446", "\u0438\u0435"])";
const char* const Tags = R"(["NOUN,anim,masc sing,nomn", "NOUN,anim,masc plur,nomn", "NOUN,inan,masc,Abbr sing,nomn",
                              "NOUN,inan,GNdr,Pltm plur,nomn", "VERB,impf,tran masc,sing,past,indc", "NOUN sing,nomn,V-be",
                              "NOUN,anim,femn,Name sing,nomn", "NOUN,inan,masc,Geox sing,nomn"])";
const char* const Meta = R"({"compile_options": {"paradigm_prefixes": ["", "\u043f\u043e", "\u043d\u0430\u0438"]}})";
// The longest ending and prefix above, in bytes.
constexpr std::size_t LongestAffixes = 2 + 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t wordsSize = std::min<std::size_t>(static_cast<unsigned char>(input[0]) | (static_cast<unsigned char>(input[1]) << 8), size - 2);
    TLexiconFiles files{input.substr(2, wordsSize), input.substr(2 + wordsSize), Suffixes, Tags, Meta};
    try {
        const TLexicon lexicon(files);
        lexicon.ForEachForm([&](const TWordForm& form) {
            FuzzCheck(form.Form < lexicon.FormCount(form.Paradigm), "a form within its paradigm");
            for (std::size_t other = 0; other < lexicon.FormCount(form.Paradigm); ++other)
                FuzzCheck(lexicon.Inflect(form, other).size() <= form.Word.size() + LongestAffixes, "another form within the tables' affixes");
        });
        const TCommonNouns nouns = CommonNouns(lexicon);
        FuzzCheck(nouns.AlsoOtherWords.size() <= nouns.Nouns.size(), "nouns that are other words are nouns");
        const TLexiconNames names = LexiconProperNames(lexicon);
        for (const auto* list : {&names.FirstNames, &names.Places})
            for (const TNameEntry& entry : *list)
                FuzzCheck(IsDictionaryWord(entry.Word), "a name is a dictionary word");
    } catch (const ELexiconError&) {
    }
    return 0;
}
