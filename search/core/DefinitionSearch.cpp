/*
 * Answers searches by definition from memory: Load reads the ticked dictionaries into store_, and
 * Find then scans the lines held there without touching the files. Four vectors run in parallel,
 * so index i means the same line in lines_, definitions_, stems_ and words_, and they must grow
 * and shrink together. Their views point into store_, so they live no longer than that store. Both
 * the definitions and the searched text pass through FoldCase and the same sequence functions,
 * which lets a plain substring search decide a match.
 */
#include "search/core/DefinitionSearch.h"

#include <algorithm>
#include <unordered_set>

#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "search/core/DefinitionWords.h"
#include "search/core/DictionaryLines.h"
#include "search/core/Entry.h"
#include "search/core/SearchLimits.h"

std::string FoldCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        c = LowRus(c);
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

TDefinitionIndex::TDefinitionIndex() : store_(std::make_unique<TFoundLineStore>(kMaxIndexedLines, kMaxIndexedBytes)) {}

// Order and marks count as well as paths: ticking one dictionary or swapping two makes this false.
// An index never loaded equals an empty list.
bool TDefinitionIndex::LoadedFrom(const std::vector<TDictionaryFile>& dictionaries) const {
    if (dictionaries.size() != source_.size() || !store_)
        return false;
    for (std::size_t i = 0; i < dictionaries.size(); ++i) {
        if (dictionaries[i].Path != source_[i].Path || dictionaries[i].Checked != source_[i].Checked)
            return false;
    }
    return true;
}

void TDefinitionIndex::Load(const std::vector<TDictionaryFile>& dictionaries, const TSearchMessage& message) {
    // Recorded before reading, so LoadedFrom is true for this list even when the load stops early
    // at a full store.
    source_ = dictionaries;
    store_ = std::make_unique<TFoundLineStore>(kMaxIndexedLines, kMaxIndexedBytes);
    lines_.clear();
    definitions_.clear();
    stems_.clear();
    words_.clear();
    const auto take = [this](std::string_view line) {
        const std::string definition = FoldCase(EntryDefinition(line));
        if (definition.empty())
            return true;
        // The order of the three additions matters: the views are taken below by their distance
        // from the end of the store.
        if (!store_->Add(line) || !store_->Add(WordSequence(definition)) || !store_->Add(StemSequence(definition)))
            return false;
        const std::vector<std::string_view>& kept = store_->Lines();
        lines_.push_back(kept[kept.size() - 3]);
        definitions_.push_back(kept[kept.size() - 2]);
        stems_.push_back(kept.back());
        // The length is capped at 255 to fit its byte rather than wrap round to a small number.
        words_.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(EntryWord(line).size(), 255)));
        return true;
    };
    for (const TDictionaryFile& dictionary : dictionaries) {
        if (!DictionaryToRead(dictionary, message))
            continue;
        // A file whose first member cannot be expanded is a plain text that holds every
        // length; in an archive a damaged member gives nothing here.
        for (int length = kMinWordLength; length <= kMaxWordLength; ++length) {
            // The state before this member, so that dropMember can take back its lines from the
            // store and the four vectors alike.
            const std::size_t memberStart = lines_.size();
            const TFoundLineStore::TMark memberMark = store_->Mark();
            const auto dropMember = [&] {
                store_->Restore(memberMark);
                lines_.resize(memberStart);
                definitions_.resize(memberStart);
                stems_.resize(memberStart);
                words_.resize(memberStart);
            };
            const TDictionaryRead read =
                ReadDictionaryLines(dictionary.Path, std::to_string(length) + ".dic", take, dropMember);
            if (read == TDictionaryRead::Unreadable && length == kMinWordLength && message)
                message(UnreadableDictionaryMessage(dictionary.Path));
            // The lines taken so far stay searchable; the remaining lengths and dictionaries are
            // skipped.
            if (read == TDictionaryRead::Full) {
                if (message)
                    message(Utf8ToCp1251("Словари слишком велики для поиска по определению: прочитаны не все"));
                return;
            }
            if (read != TDictionaryRead::Member && (length == kMinWordLength || read == TDictionaryRead::Unreadable))
                break;
            // Reached with plain text only past the first length, where the lines do not come from
            // a proper member and are taken back.
            if (read == TDictionaryRead::PlainText)
                dropMember();
        }
    }
}

bool TDefinitionIndex::Find(std::string_view text, int length, TStringList& foundLines, TStringList& words) const {
    const std::string folded = FoldCase(text);
    const std::string exact = WordSequence(folded);
    const std::string forms = StemSequence(folded);
    // A text without words gives a single blank, which would be found in every sequence, so the
    // scan is skipped.
    const bool anyWord = exact.size() > 1;
    std::vector<std::string_view> exactMatches;
    std::vector<std::string_view> matches;
    bool complete = true;
    for (std::size_t i = 0; anyWord && i < lines_.size(); ++i) {
        if (length != 0 && words_[i] != length)
            continue;
        // The blanks round the words keep matches whole: " река " is not found in " подстрекание
        // ". Failing that, the stems decide: "реку" gives " рек ", which a definition with "река"
        // also holds.
        const bool same = definitions_[i].find(exact) != std::string_view::npos;
        if (!same && stems_[i].find(forms) == std::string_view::npos)
            continue;
        // Checked before adding, so exactly kMaxDefinitionMatches matches still count as complete;
        // one more ends the scan.
        if (matches.size() == kMaxDefinitionMatches) {
            complete = false;
            break;
        }
        matches.push_back(lines_[i]);
        if (same)
            exactMatches.push_back(lines_[i]);
    }
    SortFoundLines(matches, foundLines);
    TStringList exactLines;
    SortFoundLines(exactMatches, exactLines);
    RankWords(exactLines, foundLines, words);
    return complete;
}

// The exact lines are also among foundLines, so their words turn up in both lists. The set keeps
// such a word in the first group only, even if another of its lines matched just by form.
void TDefinitionIndex::RankWords(const TStringList& exactLines, const TStringList& foundLines, TStringList& words) {
    TStringList exactWords;
    BuildWordList(exactLines, exactWords);
    TStringList allWords;
    BuildWordList(foundLines, allWords);
    const std::unordered_set<std::string> first(exactWords.Strings().begin(), exactWords.Strings().end());
    words = TStringList();
    for (const std::string& word : exactWords.Strings())
        words.Add(word);
    for (const std::string& word : allWords.Strings()) {
        if (!first.contains(word))
            words.Add(word);
    }
}
