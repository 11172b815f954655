/*
 * Reduces a list of word forms to the set of spelling keys of its names, against which a name's
 * key is then looked up.
 */
#include "lexicon/ForeignWebNames.h"

#include "basics/Cp1251.h"
#include "lexicon/CyrillicSpellingKey.h"
#include "lexicon/WebWords.h"
#include "search/core/LineCutter.h"

namespace {

constexpr std::size_t kMinLetters = 2;
constexpr std::size_t kMaxLetters = 30;

}  // namespace

TForeignWebNames::TForeignWebNames(std::string_view utf8Lines) {
    TLineCutter cutter(utf8Lines);
    std::string_view line;
    // Lines passed over count towards the limit too, so it bounds the lines read, not the names
    // kept.
    for (std::size_t read = 0; read < kMaxWebWordLines && cutter.Next(line); ++read) {
        bool ok = false;
        const std::string word = Utf8ToCp1251(line, &ok);
        if (!ok || word.size() < kMinLetters || word.size() > kMaxLetters || !IsCapitalisedCyrillicName(word))
            continue;
        std::string key = CyrillicSpellingKey(word);
        if (!key.empty())
            keys_.insert(std::move(key));
    }
}
