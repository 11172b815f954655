#pragma once
// Nouns from a hunspell dictionary. A hunspell word list holds stems with their affix flags
// ("кот/K"); which flags mark the stems of nouns is a property of the affix file, so the caller
// names them. Of the Russian list, for example, the flags F G I J K N mark nouns whose stem is
// the nominative singular, H does so for stems ending in а or я (its other stems are case
// forms), and O mixes nouns with fleeting vowels (ending in a consonant or ь) with plurals and
// possessive adjectives.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TNounFlags {
    std::string Flags;    // one character per flag
    std::string Endings;  // UTF-8 letters a kept stem may end in; empty: any
};

// The encoding a hunspell affix file declares with "SET", ISO8859-1 when it declares none.
std::string HunspellEncoding(std::string_view affText);

// Calls visit with every stem of a hunspell word list (UTF-8; its first line is the word
// count) that has a Windows-1251 spelling: the stem in cp1251 and its flags ("" for none).
void ForEachHunspellStem(std::string_view dicUtf8,
                         const std::function<void(const std::string& word, std::string_view flags)>& visit);

// The flag groups that mark noun stems.
class TNounFlagGroups {
public:
    explicit TNounFlagGroups(const std::vector<TNounFlags>& nouns);
    // True when the stem has flags, every one of them belongs to a group (a stem that also
    // carries a verb or adjective flag is no noun), and one of its groups accepts its last letter.
    bool IsNounStem(const std::string& word, std::string_view flags) const;

private:
    struct TGroup {
        std::string Flags;
        std::string Endings;  // cp1251
    };
    std::vector<TGroup> groups_;
};

// The common nouns of a hunspell word list as cp1251 words, sorted by byte and without
// repeats: the noun stems that are 2 to 30 small Cyrillic letters (no capital: proper names
// are left out).
std::vector<std::string> HunspellNouns(std::string_view dicUtf8, const std::vector<TNounFlags>& nouns);
