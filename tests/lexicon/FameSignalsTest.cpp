// The fame signals beyond running text: the frequent word forms of Russian web text and the
// people of WordNet, and the famous names they keep from the lexicon and the Wiktionaries.
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lexicon/ForeignWebNames.h"
#include "lexicon/HonourCategories.h"
#include "lexicon/Lexicon.h"
#include "lexicon/LexiconError.h"
#include "lexicon/TransliterationKey.h"
#include "lexicon/WebFamousNames.h"
#include "lexicon/WebWords.h"
#include "lexicon/WordNetPeople.h"
#include "tests/lexicon/LexiconFixture.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/DawgBuilder.h"

namespace {

// Checks the readers of web words and WordNet people and the two transliteration keys, then the
// selectors that combine them with a small lexicon built for the test. A selector takes a Russian
// word from the lexicon, the web text or a candidate list, and where WordNet is asked, the word's
// CyrillicKey must equal the LatinKey under which the person is stored. Names that pass stand
// beside near misses, and the results are compared as sequences, so their order counts too.
std::vector<std::string> Words(const std::vector<TNameEntry>& entries) {
    std::vector<std::string> words;
    for (const TNameEntry& entry : entries)
        words.push_back(U(entry.Word));
    return words;
}

// The forms of a surname of pDecliningSurname: its masculine singular and two feminine ones.
std::vector<std::string> SurnameKeys(const std::string& stem) {
    // The last number is the form's place in the paradigm and keeps apart forms spelt alike:
    // онегина is form 1 as a case of онегин and form 6 as the feminine.
    return {WordKey(W(stem), pDecliningSurname, 0), WordKey(W(stem + "а"), pDecliningSurname, 1),
            WordKey(W(stem + "у"), pDecliningSurname, 2), WordKey(W(stem + "ым"), pDecliningSurname, 3),
            WordKey(W(stem + "е"), pDecliningSurname, 4), WordKey(W(stem + "ой"), pDecliningSurname, 5),
            WordKey(W(stem + "а"), pDecliningSurname, 6)};
}

std::vector<std::string> Joined(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A data line of WordNet's nouns: offset, file, part of speech, words, pointers and gloss.
std::string WordNetLine(const std::string& file, const std::vector<std::string>& words,
                        const std::vector<std::string>& pointers, const std::string& gloss) {
    // WordNet writes the word count in two hexadecimal digits but the pointer count in three
    // decimal ones: sixteen would be 10 here and 016 below.
    char count[8];
    std::snprintf(count, sizeof count, "%02x", static_cast<unsigned>(words.size()));
    std::string line = "11289830 " + file + " n " + count;
    // A word takes two fields, itself and a number, and a pointer takes four, so a wrong count
    // shifts everything read after it.
    for (const std::string& word : words)
        line += " " + word + " 0";
    std::snprintf(count, sizeof count, "%03u", static_cast<unsigned>(pointers.size()));
    line += std::string(" ") + count;
    for (const std::string& pointer : pointers)
        line += " " + pointer + " 09947232 n 0000";
    // The two blanks before the line end come back in the expected glosses below: the reader does
    // not trim them.
    return line + " | " + gloss + "  \n";
}

}  // namespace

TEST(WebWordsTest, TellsCapitalisedWordsFromSmallOnesAndPassesOverTheRest) {
    const TWebWords web(
        "Онегин\nОнегина\nмороз\nМороз\nНАТО\nLondon\n1812\nX\nЁлкин\nа\nМаксимъ\n"
        "\xff\xfe\n"
        "Очень-длинное\n" +
        std::string(40, 'a') + "\n");
    struct TCase {
        const char* Word;
        bool Capitalised, Small;
    };
    // The questions are in small letters whatever the list held: Ёлкин is asked for as ёлкин.
    // Words in full capitals count neither as capitalised nor as small.
    for (const TCase& c : std::vector<TCase>{{"онегин", true, false},
                                             {"онегина", true, false},
                                             {"мороз", true, true},
                                             {"ёлкин", true, false},
                                             {"нато", false, false},
                                             {"а", false, false},
                                             {"максимъ", false, false},
                                             {"очень-длинное", false, false}}) {
        EXPECT_EQ(web.Capitalised(W(c.Word)), c.Capitalised) << c.Word;
        EXPECT_EQ(web.InSmallLetters(W(c.Word)), c.Small) << c.Word;
    }
    // Мороз drops out because it also stands in small letters. The result is sorted by byte and
    // not in list order, and ё comes before о in code page 1251.
    EXPECT_EQ(web.NamesOnly(), Ws({"ёлкин", "онегин", "онегина"}));
}

TEST(TransliterationKeyTest, OneKeyForARussianNameAndItsEnglishSpellings) {
    // The English spellings vary in c or k for к (Scriabin, Kutuzov), Tch or Ch for ч
    // (Tchaikovsky, Gorbachev), and a bare y for ий (Gorky).
    const std::vector<std::pair<const char*, const char*>> same = {
        {"Скрябин", "Scriabin"},         {"Хачатурян", "Khachaturian"}, {"Толстой", "Tolstoy"},
        {"Чайковский", "Tchaikovsky"},   {"Достоевский", "Dostoyevsky"}, {"Горький", "Gorky"},
        {"Кутузов", "Kutuzov"},          {"Щедрин", "Shchedrin"},       {"Цветаева", "Tsvetayeva"},
        {"Россини", "Rossini"},          {"Горбачёв", "Gorbachev"},     {"Юсупов", "Yusupov"}};
    for (const auto& [cyrillic, latin] : same)
        EXPECT_EQ(CyrillicKey(W(cyrillic)), LatinKey(latin)) << cyrillic << " " << latin;
    // The key is loose but keeps endings, so Pushkina is not Пушкин, and a C alone does not pass
    // for ч.
    const std::vector<std::pair<const char*, const char*>> different = {
        {"Смит", "Smith"}, {"Пушкин", "Pushkina"}, {"Чехов", "Cekhov"}, {"Иванов", "Ivan"}};
    for (const auto& [cyrillic, latin] : different)
        EXPECT_NE(CyrillicKey(W(cyrillic)), LatinKey(latin)) << cyrillic << " " << latin;
    // The two bytes of í add nothing to the key, not even an i. The literal is split so that the
    // following a is not read as part of the hex escape.
    EXPECT_EQ(LatinKey("Garc\xc3\xad" "a_Lorca"), LatinKey("Garca_Lorca"));
    EXPECT_EQ(CyrillicKey(W("ь")), "");
}

TEST(WordNetPeopleTest, TakesTheLastPartOfTheNamesOfInstancesOfPersonsOnly) {
    // The indented licence lines must be skipped, not refused as malformed. Pointer @i marks an
    // instance and @ a mere kind, which rules out composer; Laptev_Sea is an instance, but in file
    // 15 and not 18, the file of persons. Faust has @i second, so looking at the first pointer is
    // not enough. Both Scriabin names end in the same part and share one entry, and Gorky loses
    // its (a).
    const std::string data =
        "  1 This software and database is being provided to you, the LICENSEE, by\n"
        "  2 Princeton University under the following license.\n" +
        WordNetLine("18", {"Scriabin", "Aleksandr_Nikolayevich_Scriabin"}, {"@i"}, "Russian composer (1872-1915)") +
        WordNetLine("18", {"Faust", "Faustus"}, {"+", "@i"}, "an alchemist of German legend") +
        WordNetLine("18", {"composer"}, {"@"}, "someone who composes music") +
        WordNetLine("15", {"Laptev_Sea"}, {"@i"}, "a sea") + WordNetLine("18", {"Gorky(a)"}, {"@i"}, "Russian writer");
    const std::unordered_map<std::string, std::string> people = WordNetPeople(data);
    EXPECT_EQ(people, (std::unordered_map<std::string, std::string>{
                          {LatinKey("Scriabin"), "Russian composer (1872-1915)  "},
                          {LatinKey("Faust"), "an alchemist of German legend  "},
                          {LatinKey("Faustus"), "an alchemist of German legend  "},
                          {LatinKey("Gorky"), "Russian writer  "}}));
}

TEST(WordNetPeopleTest, RefusesDataLinesWhoseCountsDoNotFit) {
    // The lines break at different fields: no word count, a count that is not hexadecimal, too few
    // words, too few pointers, no pointer count. Taken at its word, the count 03 would run on into
    // 000 and the gloss as if they were names.
    for (const std::string& line : {std::string("11289830 18 n\n"), std::string("11289830 18 n 0z Scriabin 0 000 | x\n"),
                                    std::string("11289830 18 n 03 Scriabin 0 000 | three words said, one given\n"),
                                    std::string("11289830 18 n 01 Scriabin 0 002 @i 09947232 n 0000 | one pointer\n"),
                                    std::string("11289830 18 n 01 Scriabin 0 | no pointer count\n")})
        EXPECT_THROW(WordNetPeople(line), ELexiconError) << line;
}

TEST(FameSignalsTest, SurnamesAreFamousByThreeCaseFormsOnTheWeb) {
    const TLexicon lexicon(LexiconFixtureFiles(Joined(
        {SurnameKeys("онегин"), SurnameKeys("петров"), {WordKey(W("дюма"), pSurname, 0), WordKey(W("кот"), pKot, 0)}})));
    // Онегин: three case forms capitalised; Петров: two, and the rest in small letters only;
    // Дюма does not decline; Кот is no surname.
    const TWebWords web("Онегин\nОнегина\nОнегину\nПетров\nПетрова\nпетрову\nпетровым\nДюма\nКот\nКота\nКоту\n");
    // Петрова fits forms 1 and 6 but counts once; counted by form, Петров would reach three with
    // 0, 1 and 6 and pass.
    EXPECT_EQ(Words(WebFamousSurnames(lexicon, web)), std::vector<std::string>{"онегин"});
}

TEST(FameSignalsTest, SurnamesOfPeopleOfWordNetInEitherGenderWithTheCategoryOfARussianOne) {
    const TLexicon lexicon(LexiconFixtureFiles(Joined({SurnameKeys("скрябин"), SurnameKeys("кутузов"),
                                                       SurnameKeys("ахматов"), SurnameKeys("белов"),
                                                       SurnameKeys("петров"), {WordKey(W("дюма"), pSurname, 0)}})));
    const std::unordered_map<std::string, std::string> people = {
        {LatinKey("Scriabin"), "Russian composer of orchestral and piano music (1872-1915)"},
        {LatinKey("Kutuzov"), "Russian field marshal who commanded the Russian opposition to Napoleon"},
        {LatinKey("Akhmatova"), "Russian poet (1889-1966)"},
        {LatinKey("Bellow"), "United States novelist (born in Canada)"},
        {LatinKey("Dumas"), "French novelist"}};
    // The columns are kind, English word, masculine and feminine, with a dash where no feminine is
    // given. No trade here fits a field marshal, so Кутузов, though Russian, gets the plain
    // фамилия.
    const THonourCategories categories("nationality\tRussian\tрусский\tрусская\n"
                                       "nationality\tFrench\tфранцузский\tфранцузская\n"
                                       "trade\tcomposer\tкомпозитор\t-\n"
                                       "trade\tpoet\tпоэт\tпоэтесса\n"
                                       "trade\tnovelist\tписатель\tписательница\n");
    // Akhmatova matches the feminine form of ахматов, so the entry is ахматова and both words of
    // its category are feminine.
    std::vector<std::pair<std::string, std::string>> found;
    for (const TNameEntry& entry : WordNetFamousSurnames(lexicon, people, categories))
        found.emplace_back(U(entry.Word), U(entry.Definition));
    // Дюма's key is not Dumas's; Белов's is Bellow's, but he is no Russian, so no category.
    EXPECT_EQ(found, (std::vector<std::pair<std::string, std::string>>{{"ахматова", "русская поэтесса"},
                                                                       {"белов", "фамилия"},
                                                                       {"кутузов", "фамилия"},
                                                                       {"скрябин", "русский композитор"}}));
}

TEST(FameSignalsTest, ANameOfOneWiktionaryStaysWhereWebTextWritesItAsAName) {
    const TLexicon lexicon(LexiconFixtureFiles({WordKey(W("кот"), pKot, 0), WordKey(W("кота"), pKot, 1),
                                                WordKey(W("коты"), pKot, 2), WordKey(W("часы"), pPlural, 0),
                                                WordKey(W("мес"), pAbbr, 0), WordKey(W("месяц"), pAbbr, 1),
                                                WordKey(W("москва"), pPlace, 0)}));
    // Кота and Коты stand capitalised only, so the web text alone would let them through; it is
    // the lexicon that turns them away.
    const TWebWords web("Маугли\nБелая\nбелая\nКота\nКоты\nЧасы\nМес\nМосква\nТарзан\n");
    // Маугли and Тарзан: unknown to the lexicon, capitalised only. Белая: also in small letters.
    // Кота and Коты: a case form and the plural of кот; часы has no singular. Мес: an
    // abbreviation. Гулливер: not in the web text.
    const std::vector<std::string> candidates =
        Ws({"тарзан", "маугли", "белая", "кота", "коты", "часы", "мес", "москва", "гулливер"});
    // The names keep the order of the candidates: тарзан stays before маугли.
    EXPECT_EQ(Words(WebConfirmedNames(lexicon, web, candidates)),
              (std::vector<std::string>{"тарзан", "маугли", "часы", "москва"}));
}

TEST(FameSignalsTest, SurnamesNamedInTheWebTextOfThreeOtherLanguages) {
    const TLexicon lexicon(LexiconFixtureFiles(
        Joined({SurnameKeys("шаляпин"), SurnameKeys("петров"), SurnameKeys("маслов"), SurnameKeys("седов")})));
    // Шаляпин has two forms here, short of the three WebFamousSurnames asks for, and passes
    // because other languages name him too.
    const TWebWords russian("Шаляпин\nШаляпина\nПетров\nПетрова\nМаслов\nСедов\nСедова\n");
    // Шаляпин: named in three languages, by his nominative or another case form. Петров: in two.
    // Маслов: in four, but Russian text holds one form only. Седов: in two, as a third writes him
    // in capitals only.
    std::vector<TForeignWebNames> languages;
    // One string is one language. Шаљапина meets the Russian form шаляпина by its spelling key,
    // and Шаляпіним meets шаляпиным, so the case forms are looked up as well as the nominative.
    for (const char* list : {"Шаляпін\nПетров\nМаслов\nСедов\n", "Шаљапина\nПетров\nМаслов\n",
                             "Шаляпіним\nМаслов\nСЕДОВ\n", "Маслов\nСєдова\n"})
        languages.emplace_back(list);
    EXPECT_EQ(Words(SurnamesNamedAbroad(lexicon, russian, languages)), std::vector<std::string>{"шаляпин"});
}

TEST(FameSignalsTest, NamesOfTheWebTextThatArePeopleOfWordNet) {
    const TLexicon lexicon(LexiconFixtureFiles({WordKey(W("кот"), pKot, 0), WordKey(W("кота"), pKot, 1)}));
    // Li and Kota are listed so that Ли and Кота are not refused merely for want of a person: the
    // short key stops the one and the lexicon the other.
    const std::unordered_map<std::string, std::string> people = {{LatinKey("Caligula"), "Roman emperor"},
                                                                 {LatinKey("Rossini"), "Italian composer"},
                                                                 {LatinKey("Li"), "Chinese philosopher"},
                                                                 {LatinKey("Kota"), "an invented person"},
                                                                 {LatinKey("Dumas"), "French novelist"}};
    // Калигула and Россини: names only, and people. Ли: a key too short to tell. Кота: a case
    // form of кот. Дюма: no person's key. Россини in small letters too would be no name.
    const TWebWords web("Калигула\nРоссини\nЛи\nКота\nДюма\n");
    EXPECT_EQ(Words(WebNamesOfWordNetPeople(lexicon, web, people)), (std::vector<std::string>{"калигула", "россини"}));
    EXPECT_EQ(Words(WebNamesOfWordNetPeople(lexicon, TWebWords("Россини\nроссини\n"), people)), std::vector<std::string>{});
}
