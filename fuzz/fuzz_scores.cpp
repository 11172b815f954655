// libFuzzer target: the readers of word-score data over arbitrary bytes: running text counted
// word by word, the annotated corpus's word graph (refused with ELexiconError, or giving
// dictionary words), and a dictionary's member of scores. Every counted word is 1 to 30 small
// letters, no count is below one, and every score is 0 to 100, no more of them than asked.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "lexicon/AnnotatedCorpus.h"
#include "lexicon/CorpusWords.h"
#include "lexicon/LexiconError.h"
#include "search/core/Entry.h"
#include "search/core/EntryScores.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    TWordCounts counts;
    CountCorpusWords(input, counts);
    for (const auto& [word, count] : counts) {
        FuzzCheck(!word.empty() && word.size() <= kMaxCorpusWordBytes, "a counted word has 1 to 30 letters");
        for (char c : word)
            FuzzCheck(static_cast<unsigned char>(c) >= 0xE0, "a counted word is small letters without ё");
        FuzzCheck(count >= 1, "a counted word was seen");
    }
    try {
        for (const std::string& form : AnnotatedCorpusForms(input))
            FuzzCheck(IsDictionaryWord(form), "a form of the annotated corpus is a dictionary word");
    } catch (const ELexiconError&) {
    }
    const std::size_t maxLines = size % 64;
    const std::vector<int> scores = ParseScoreLines(input, maxLines);
    FuzzCheck(scores.size() <= maxLines, "no more scores than lines asked for");
    for (int score : scores)
        FuzzCheck(score >= kMinScore && score <= kMaxScore, "a score is 0 to 100");
    return 0;
}
