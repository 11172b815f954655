#pragma once
// The clue collection the program ships (lexicon/data/clue-collection.txt, built into the
// program): a clue a newspaper would print for each word the filler may choose, and the famous
// names Russian crosswords use, each with a short form for the cells of a сканворд. UTF-8 text,
// one "СЛОВО<Tab>clue<Tab>short clue[<Tab>fame]" a line, sorted by answer (Ё read as Е); a word
// may have two lines, the sense a solver thinks of first. The fame (1 to 100, names only) is
// how well a solver knows the name: the name enters the names dictionary with that score.
// The build reads every line with every rule (the tests and `lexidic clues check`), so a line
// that breaks one never reaches a user.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The limits of a line, in characters.
inline constexpr std::size_t kMaxCollectionClue = 60;
inline constexpr std::size_t kMaxCollectionShortClue = 24;
inline constexpr int kMaxCollectionLinesOfAnswer = 2;
inline constexpr std::size_t kMaxCollectionBytes = 32u << 20;

struct TCollectionClue {
    std::string Answer;  // cp1251 capitals, as written (with Ё where the word has it)
    std::string Clue;    // UTF-8
    std::string Short;   // UTF-8
    int Fame = 0;        // 0: not a famous name
};

struct TCollectionProblem {
    std::size_t Line = 0;  // from 1
    std::string Reason;    // UTF-8
};

// Which rules a reading checks: every rule of a printed clue, or only those of the file's
// layout (fields, answer, fame, order, lines an answer), for the text built into the program,
// whose every line the build has already read with every rule.
enum class TCollectionRules { Every, Layout };

class TClueCollection {
public:
    TClueCollection() = default;
    // Reads the text; a line that breaks a rule is left out and named in problems (all of
    // them, in line order) when problems is given.
    static TClueCollection Read(std::string_view utf8, std::vector<TCollectionProblem>* problems = nullptr,
                                TCollectionRules rules = TCollectionRules::Every);

    // The lines of an answer (cp1251, any case, Ё and Е alike), in the file's order; empty
    // when the collection has none.
    std::span<const TCollectionClue> Find(std::string_view answer) const;
    bool Holds(std::string_view answer) const { return !Find(answer).empty(); }
    // Every line, in answer order.
    const std::vector<TCollectionClue>& Lines() const { return lines_; }

private:
    std::vector<TCollectionClue> lines_;
    std::vector<std::string> keys_;  // per line: the answer in capitals with Ё as Е
};

// The collection built into the program, read once on first use, and its text.
const TClueCollection& ShippedClueCollection();
std::string_view ShippedClueCollectionText();

// The answer's key in the collection: cp1251 capitals, Ё as Е.
std::string CollectionKey(std::string_view answer);
