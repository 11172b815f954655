#pragma once
// The categories, in Russian, of the names the planetary nomenclature honours: the definition
// such a name is listed with, and so its clue.
//   - A notable person's, from the English words a note about them gives: "Russian novelist"
//     gives "русский писатель", and for a woman "Soviet singer" gives "советская певица".
//   - A body's theme, where every feature of it is named from one book or cycle of myths that
//     solvers know (the craters of Tethys after the people of the Odyssey: "персонаж
//     «Одиссеи»").
//
// The table (lexicon/data/honour-categories.txt, UTF-8) holds reviewed lines of four
// tab-separated fields: "nationality" or "trade", the English words, the masculine Russian and
// the feminine ("-" where Russian uses the masculine for a woman too: физик); or "theme", the
// body, the definition and "-". Blank lines and lines beginning with "#" are comments.
#include <string>
#include <string_view>
#include <vector>

class THonourCategories {
public:
    THonourCategories() = default;  // knows no category
    // Throws ELexiconError naming the line for a line of another shape.
    explicit THonourCategories(std::string_view tableUtf8);

    // The category (UTF-8) of the first part of the note, between semicolons and commas,
    // that starts with a nationality of the table followed by a trade ("Fydor Mikhaylovich;
    // Russian novelist (1821-1881)."); "" when no part does. The longest English match wins
    // for both ("opera singer" before "singer").
    std::string Category(std::string_view note, bool woman) const;

    // The theme (UTF-8) of the body's names; "" when its names have none.
    std::string Theme(std::string_view body) const;

private:
    struct TWords {
        std::string English, Masculine, Feminine;  // Feminine "" when the masculine serves
    };
    static const TWords* Longest(const std::vector<TWords>& table, std::string_view text);

    std::vector<TWords> nationalities_;
    std::vector<TWords> trades_;
    std::vector<TWords> themes_;  // English: the body; Masculine: the definition
};
