#include "lexicon/WordScores.h"

#include <algorithm>
#include <cmath>

#include "basics/Cp1251.h"
#include "lexicon/YoSpelling.h"
#include "search/core/Entry.h"

namespace {

// A common noun known to no source starts here; each source adds its points.
constexpr int kNounBase = 15;
constexpr int kThesaurusPoints = 15;
constexpr int kSpellingPoints = 10;
constexpr int kAnnotatedPoints = 10;
// Names: the spelling dictionary's proper names and countries are met by everyone; famous
// surnames passed a corpus test already, and notable people and figures a reviewed source; a
// first name or place of one list alone is not.
constexpr int kKnownNameBase = 25;
constexpr int kCountryBase = 45;
constexpr int kSurnameBase = 25;
constexpr int kOtherNameBase = 10;

bool Mentions(std::string_view definition, const char* utf8) {
    return definition.find(Utf8ToCp1251(utf8)) != std::string_view::npos;
}

int NameBase(const std::string& word, std::string_view definition, const TScoreSignals& signals) {
    if (definition.substr(0, Utf8ToCp1251("страна").size()) == Utf8ToCp1251("страна"))
        return kCountryBase;
    if (signals.SpellingProper.count(word))
        return kKnownNameBase;
    if (Mentions(definition, "фамилия") || signals.Notable.count(word))
        return kSurnameBase;
    return kOtherNameBase;
}

}  // namespace

int CorpusPoints(long count) {
    if (count <= 0)
        return 0;
    return std::min(45, static_cast<int>(std::lround(10.0 * std::log2(1.0 + static_cast<double>(count)))));
}

int EntryScore(std::string_view line, TScoreKind kind, const TScoreSignals& signals) {
    const std::string word = WithoutYo(EntryWord(line));
    if (signals.Unsuitable.Holds(word))
        return kUnsuitableScore;
    if (kind == TScoreKind::ProperName && signals.PartNames.count(word))
        return kPartNameScore;
    if (kind == TScoreKind::ProperName)
        if (const auto fame = signals.Fame.find(word); fame != signals.Fame.end())
            return std::clamp(fame->second, 0, 100);
    // A word's count is its share of the forms it shares with other words (LemmaCounts.h); only
    // a word the lexicon lacks takes the count of its letters as they stand.
    const long count =
        std::max(CountOf(signals.Lemmas, word), signals.ReadForms.count(word) ? 0L : CountOf(signals.Forms, word));
    int score = CorpusPoints(count) + (CountOf(signals.Annotated, word) > 0 ? kAnnotatedPoints : 0);
    if (kind == TScoreKind::CommonNoun) {
        score += kNounBase;
        if (signals.Thesaurus.count(word))
            score += kThesaurusPoints;
        if (signals.Spelling.count(word))
            score += kSpellingPoints;
    } else {
        score += NameBase(word, EntryDefinition(line), signals);
    }
    if (signals.Staples.Holds(word))
        score = std::max(score, kStapleScore);
    return std::clamp(score, 0, 100);
}
