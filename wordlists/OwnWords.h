#pragma once
// The author's own words as one search or one fill sees them: the word lists of the user's
// database (WordListStore.h) with the bans of the crossword at hand. They stand over every
// dictionary: a banned word is never filled (the searches still list it, struck out), and a
// word given a score has that score whichever dictionary holds it; a scored word that no
// dictionary holds is added, with the clue the author gave it. A ban, in the lists or in the
// crossword, wins over a score.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

enum class TOwnWordKind { Banned, Scored };

struct TOwnWord {
    std::string Word;  // cp1251 capitals, 2 to 30 Cyrillic letters
    TOwnWordKind Kind = TOwnWordKind::Scored;
    int Score = 0;     // Scored: 0 to 100
    std::string Clue;  // Scored: UTF-8, may be empty
    bool operator==(const TOwnWord&) const = default;
};

// The word as the lists key it: cp1251 capitals, from UTF-8 or cp1251 in any case, outer blanks
// dropped; false with the reason (UTF-8, Russian) when it is no word of 2 to 30 Cyrillic letters.
bool OwnWordKey(std::string_view text, bool utf8, std::string& key, std::string& reason);

class TOwnWords {
public:
    TOwnWords() = default;
    // words: one entry a word (a later one replaces an earlier); crosswordBans: cp1251, any case.
    explicit TOwnWords(const std::vector<TOwnWord>& words, const std::vector<std::string>& crosswordBans = {});

    bool Empty() const { return words_.empty() && crosswordBans_.empty(); }
    // For a word in cp1251, any case.
    bool Banned(std::string_view word) const;
    // Nothing for a banned word and for a word the lists do not score.
    std::optional<int> Score(std::string_view word) const;
    // The entry of the lists for the word, or null (a ban of the crossword alone has none).
    const TOwnWord* Find(std::string_view word) const;
    // The scored words of n letters, not banned, in capitals, in the lists' order.
    std::vector<const TOwnWord*> ScoredOfLength(int length) const;
    // Every entry of the lists, in the order given.
    const std::vector<TOwnWord>& Words() const { return words_; }

private:
    std::vector<TOwnWord> words_;
    std::unordered_map<std::string, std::size_t> index_;
    std::unordered_set<std::string> crosswordBans_;
};

// The longest clue an own word keeps, bytes of UTF-8: as long as a crossword's clue may be.
inline constexpr std::size_t kMaxOwnClueBytes = 1024;

// Whether the clue (UTF-8) can be kept: at most kMaxOwnClueBytes, sound UTF-8, no control
// character (a tab or a line break would break a list's line); false with the reason.
bool IsOwnClue(std::string_view clue, std::string& reason);
