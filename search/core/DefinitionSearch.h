#pragma once
// The search by definition: the entry lines of the ticked dictionaries whose definition
// holds the words of a text, whole and in order, case ignored (Cyrillic and Latin letters; Ё
// and Е stay different letters, as everywhere in the search), or forms of them
// (DefinitionWords.h), optionally only those whose word has a given length. It takes the
// author from an idea for a clue to the answer: "река" finds a river, not "подстрекание".
//
// A text is searched as it is typed, so the dictionaries are read once (every member "2.dic"
// to "30.dic" of an archive, or every line of a plain-text dictionary) and the lines that have
// a definition are kept, each with the word and stem sequences of its definition beside it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "search/core/FindWords.h"
#include "search/core/FoundLineStore.h"
#include "search/core/StringList.h"

// What the index keeps of all the dictionaries' lines (with their folded definitions), and the
// lines one search keeps before it stops and says so.
inline constexpr std::size_t kMaxIndexedLines = 4'000'000;
inline constexpr std::size_t kMaxIndexedBytes = 256u << 20;
inline constexpr std::size_t kMaxDefinitionMatches = 5000;

// The text with its capitals lowered: А-Я to а-я, Ё to ё, A-Z to a-z.
std::string FoldCase(std::string_view text);

class TDefinitionIndex {
public:
    TDefinitionIndex();

    // Replaces what is held with the lines of the ticked dictionaries, in their order.
    // Missing and unreadable files are reported as the word search reports them.
    void Load(const std::vector<TDictionaryFile>& dictionaries, const TSearchMessage& message);
    // True when the last Load was given these dictionaries with these marks.
    bool LoadedFrom(const std::vector<TDictionaryFile>& dictionaries) const;
    std::size_t LineCount() const { return words_.size(); }

    // Fills foundLines (sorted) with the lines whose definition holds the text's words or
    // their forms, and whose word has length letters (any length for 0), and words with their
    // words without repeats: first, sorted, those of lines that hold the text's words exactly,
    // then, sorted, the others. A text without a word finds nothing. False when more than
    // kMaxDefinitionMatches lines match: the first of them are given.
    bool Find(std::string_view text, int length, TStringList& foundLines, TStringList& words) const;

private:
    static void RankWords(const TStringList& exactLines, const TStringList& foundLines, TStringList& words);

    std::vector<TDictionaryFile> source_;
    std::unique_ptr<TFoundLineStore> store_;
    // Per kept line: the line, the word and stem sequences of its definition (all three in
    // store_), its word's length.
    std::vector<std::string_view> lines_;
    std::vector<std::string_view> definitions_;
    std::vector<std::string_view> stems_;
    std::vector<std::uint8_t> words_;
};
