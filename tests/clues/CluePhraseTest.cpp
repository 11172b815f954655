// Definitions phrased as clues at run time, and places phrased with their country declined
// when the dictionaries are built.
#include <gtest/gtest.h>

#include <map>

#include "basics/Cp1251.h"
#include "clues/CluePhrase.h"
#include "clues/PlacePhrase.h"
#include "tests/support/Cp1251Literal.h"

namespace {

struct TPhraseCase {
    const char* definition;
    const char* answer;
    const char* clue;
};

TEST(CluePhrase, ADefinitionBecomesAClueOrNothing) {
    const TPhraseCase cases[] = {
        {"мужское имя", "ИВАН", "Мужское имя"},
        {"имя", "САША", "Мужское или женское имя"},
        {"город в Канаде", "ТОРОНТО", "Город в Канаде"},
        {"лжец, врун, обманщик, враль, брехун", "ЛГУН", "Лжец, врун"},
        // a synonym of the answer's own stem gives it away and is passed over
        {"лгунишка, лжец, врун", "ЛГУН", "Лжец, врун"},
        {"кошечка, кошка, киска", "КОШКА", "Кошечка, киска"},
        {"ложь, кошка", "КОШКА", "Ложь"},
        {"котяра, котофей, мурлыка", "КОТ", "Мурлыка"},  // a short answer whole at a word's start
        // notes that tell a solver nothing, and a country never declined
        {"географическое название", "ОКА", ""},
        {"фамилия", "ПУШКИН", ""},
        {"город, Канада", "ТОРОНТО", ""},
        {"регион", "ТЫВА", ""},
        {"", "КОТ", ""},
        // the first note that phrases wins
        {"географическое название; город во Франции", "НИЦЦА", "Город во Франции"},
        {"женское имя; город, Сейшелы", "ВИКТОРИЯ", "Женское имя"},
        {"русский композитор; географическое название", "ЧАЙКОВСКИЙ", "Русский композитор"},
        // a book's title is printed in its quotation marks, unless it gives the answer away
        {"персонаж «Тысячи и одной ночи»", "СИНДБАД", "Персонаж «Тысячи и одной ночи»"},
        {"персонаж «Одиссеи»; мужское имя", "ОДИССЕЙ", "Мужское имя"},
        // what a solver should not read: Latin, digits, brackets, a synonym past the length
        {"cat, feline", "КОТ", ""},
        {"(устар.) гость, пришелец", "ЗАЙДА", "Пришелец"},
        {"высокопоставленный государственный чиновник, сановник", "ВЕЛЬМОЖА", "Сановник"},
        {"дом.", "ИЗБА", "Дом"},
        {"кот; ; ;", "КИТ", "Кот"},
    };
    for (const TPhraseCase& c : cases)
        EXPECT_EQ(Cp1251ToUtf8(ClueOfDefinition(W(c.definition), W(c.answer))), c.clue) << c.definition;
}

TEST(CluePhrase, ADefinitionOfEndlessNotesIsReadBounded) {
    std::string many;
    for (int i = 0; i < 100000; ++i)
        many += W("географическое название; ");
    many += W("кот");
    EXPECT_EQ(ClueOfDefinition(many, W("КИТ")), "");
}

TEST(PlacePhrase, TheCountryIsDeclinedWithTheRightPreposition) {
    const std::map<std::string, std::string> forms = {
        {W("канада"), W("канаде")}, {W("франция"), W("франции")}, {W("куба"), W("кубе")},
        {W("южная"), W("южной")},   {W("корея"), W("корее")},     {W("вьетнам"), W("вьетнаме")},
        {W("венгрия"), W("венгрии")}, {W("штаты"), W("штатах")},    {W("королевство"), W("королевстве")}};
    const TPrepositionalOf prepositional = [&forms](const std::string& word) {
        const auto form = forms.find(word);
        return form == forms.end() ? std::string() : form->second;
    };
    const std::pair<const char*, const char*> cases[] = {
        {"город, Канада", "город в Канаде"},
        {"регион, Франция", "регион во Франции"},
        {"город, Вьетнам", "город во Вьетнаме"},
        {"город, Венгрия", "город в Венгрии"},
        {"город, Куба", "город на Кубе"},
        {"город, Южная Корея", "город в Южной Корее"},
        // an adjective the lexicon lacks, before a noun it has, by its ending
        {"город, Соединённые Штаты", "город в Соединённых Штатах"},
        {"город, Соединённое Королевство", "город в Соединённом Королевстве"},
        {"город, Соединённые Атланты", "город, Соединённые Атланты"},
        {"город, Атлантида", "город, Атлантида"},  // undeclined: kept as the source says it
        {"город, Южная Атлантида", "город, Южная Атлантида"},
        {"страна", "страна"},
        {"женское имя; город, Канада", "женское имя; город в Канаде"},
        {"лжец, Канада", "лжец, Канада"},  // no place kind: not a place's note
    };
    for (const auto& [definition, phrased] : cases)
        EXPECT_EQ(Cp1251ToUtf8(PhrasePlaceDefinition(W(definition), prepositional)), phrased) << definition;

    std::vector<std::string> words;
    CountryWordsOf(W("мужское имя; город, Южная Корея; регион, Куба"), [&words](const std::string& w) { words.push_back(w); });
    EXPECT_EQ(words, (std::vector<std::string>{W("южная"), W("корея"), W("куба")}));
}

}  // namespace
