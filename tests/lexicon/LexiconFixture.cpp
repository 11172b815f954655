/*
 * Builds a tiny lexicon in memory, so that tests need no real dictionary. Each word key carries
 * the number of a paradigm and of a form in it; that form points by index into the lists of
 * endings, tags and prefixes. The three lists, the paradigm table and the keys must therefore
 * change together, and new entries belong at the end of a list, or the indexes after them shift.
 */
#include "tests/lexicon/LexiconFixture.h"

#include "tests/support/Cp1251Literal.h"
#include "tests/support/DawgBuilder.h"

namespace {

// Low byte first.
void AppendUint16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

// Three indexes, counted from 0, into the endings, the tags and the paradigm prefixes.
struct TForm {
    std::uint16_t suffix, tag, prefix;
};

// Writes the number of paradigms, then for each its count of values and the values by column: all
// endings, all tags, all prefixes. The three forms of pKot give 9, then 0 1 2, 0 1 2, 0 0 0.
std::string Paradigms(const std::vector<std::vector<TForm>>& paradigms) {
    std::string bytes;
    AppendUint16(bytes, static_cast<std::uint16_t>(paradigms.size()));
    for (const auto& forms : paradigms) {
        // Counts 16-bit values, not forms or bytes.
        AppendUint16(bytes, static_cast<std::uint16_t>(3 * forms.size()));
        for (const TForm& f : forms)
            AppendUint16(bytes, f.suffix);
        for (const TForm& f : forms)
            AppendUint16(bytes, f.tag);
        for (const TForm& f : forms)
            AppendUint16(bytes, f.prefix);
    }
    return bytes;
}

// The last argument is the form: "кота" is form 1 of pKot, ending "а", genitive. Печь stands
// twice, as a noun and as an infinitive, and берег and берёг differ only in ё. Берег and печь
// borrow pKot and so carry its animate masculine tags.
std::vector<std::string> FixtureKeys() {
    return {WordKey(W("кот"), pKot, 0),        WordKey(W("кота"), pKot, 1),
            WordKey(W("коты"), pKot, 2),       WordKey(W("берег"), pKot, 0),
            WordKey(W("берега"), pKot, 1),     WordKey(W("часы"), pPlural, 0),
            WordKey(W("мес"), pAbbr, 0),       WordKey(W("месяц"), pAbbr, 1),
            WordKey(W("человек"), pPerson, 0), WordKey(W("люди"), pPerson, 1),
            WordKey(W("бежать"), pInfinitive, 0), WordKey(W("москва"), pPlace, 0),
            WordKey(W("берёг"), pPast, 0),     WordKey(W("ликование"), pVariant, 0),
            WordKey(W("ликованье"), pVariant, 1),  WordKey(W("печь"), pKot, 0),
            WordKey(W("печь"), pInfinitive, 0)};
}

}  // namespace

TLexiconFiles LexiconFixtureFiles(const std::vector<std::string>& keys) {
    // Endings: 0 "", 1 "а", 2 "ы", 3 "яц", 4 "человек", 5 "люди", 6 "ие", 7 "ье", 8 "у", 9 "ым",
    // 10 "е", 11 "ой", 12 "ов".
    const std::string suffixes = R"(["", "\u0430", "ы", "яц", "человек", "люди", "ие", "ье", "у", "ым", "е", "ой", "ов"])";
    const std::string tags = R"([
        "NOUN,anim,masc sing,nomn", "NOUN,anim,masc sing,gent", "NOUN,anim,masc plur,nomn",
        "NOUN,inan,GNdr,Pltm plur,nomn", "NOUN,inan,masc,Abbr sing,nomn", "NOUN,inan,masc sing,nomn",
        "INFN,impf,intr", "NOUN,inan,femn,Sgtm,Geox sing,nomn", "VERB,impf,tran masc,sing,past,indc",
        "NOUN,inan,neut sing,nomn,V-be", "NOUN,anim,masc,Name sing,nomn", "NOUN,anim,femn,Name sing,nomn",
        "NOUN,anim,masc,Sgtm,Surn sing,nomn",
        "NOUN,anim,masc,Sgtm,Surn sing,gent", "NOUN,anim,masc,Sgtm,Surn sing,datv", "NOUN,anim,masc,Sgtm,Surn sing,ablt",
        "NOUN,anim,masc,Sgtm,Surn sing,loct", "NOUN,anim,femn,Sgtm,Surn sing,gent",
        "NOUN,anim,femn,Sgtm,Surn sing,nomn", "CONJ", "NOUN,anim,masc plur,gent"])";
    // The forms below all use prefix 0, the empty one.
    const std::string meta = R"([["format_version", "2.4"], ["compile_options", {"paradigm_prefixes": ["", "по", "наи"]}]])";
    // A paradigm's number is its place in this list. In pDecliningSurname the ending "а" comes
    // twice, as form 1 (a man's genitive) and as form 6 (a woman's nominative), so one spelling
    // can have both readings.
    const std::string paradigms = Paradigms({
        {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}},  // pKot
        {{0, 3, 0}},                        // pPlural
        {{0, 4, 0}, {3, 5, 0}},             // pAbbr
        {{4, 0, 0}, {5, 2, 0}},             // pPerson
        {{0, 6, 0}},                        // pInfinitive
        {{0, 7, 0}},                        // pPlace
        {{0, 8, 0}},                        // pPast
        {{6, 5, 0}, {7, 9, 0}},             // pVariant
        {{0, 10, 0}},                       // pManName
        {{0, 11, 0}},                       // pWomanName
        {{0, 12, 0}},                       // pSurname
        {{0, 12, 0}, {1, 13, 0}, {8, 14, 0}, {9, 15, 0}, {10, 16, 0}, {11, 17, 0}, {1, 18, 0}},  // pDecliningSurname
        {{0, 19, 0}},                       // pConjunction
        {{0, 0, 0}, {12, 20, 0}},           // pGenitivePlural
    });
    return {BuildDawg(keys.empty() ? FixtureKeys() : keys), paradigms, suffixes, tags, meta};
}
