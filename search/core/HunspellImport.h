#pragma once
// Common nouns from a hunspell dictionary, for the default dictionary of words without
// definitions. A hunspell word list holds stems with their affix flags ("кот/K"); which flags
// mark the stems of nouns is a property of the affix file, so the caller names them. Of the
// Russian list, for example, the flags F G I J K N mark nouns whose stem is the nominative
// singular, H does so for stems ending in а or я (its other stems are case forms), and O mixes
// nouns with fleeting vowels (ending in a consonant or ь) with plurals and possessive adjectives.
#include <string>
#include <string_view>
#include <vector>

struct TNounFlags {
    std::string Flags;    // one character per flag
    std::string Endings;  // UTF-8 letters a kept stem may end in; empty: any
};

// The encoding a hunspell affix file declares with "SET", ISO8859-1 when it declares none.
std::string HunspellEncoding(std::string_view affText);

// The nouns of a hunspell word list (UTF-8; its first line is the word count) as cp1251
// words, sorted by byte and without repeats. A word is kept when it is 2 to 30 small Cyrillic
// letters (no capital: proper names are left out), every one of its flags belongs to a group
// of nouns (a stem that also carries a verb or adjective flag is left out), and at least one
// of its groups accepts its last letter.
std::vector<std::string> HunspellNouns(std::string_view dicUtf8, const std::vector<TNounFlags>& nouns);
