// The readers of the sources of famous names: Qt's compiled translations, the planetary
// nomenclature and its categories, the names it honours, the myth names a bilingual
// dictionary marks and the proper nouns the Wiktionaries translate.
#include <gtest/gtest.h>

#include <set>

#include "lexicon/CompiledTranslations.h"
#include "lexicon/HonourCategories.h"
#include "lexicon/HonouredNames.h"
#include "lexicon/LexiconError.h"
#include "lexicon/MarkedMythNames.h"
#include "lexicon/NameMerge.h"
#include "lexicon/PlanetaryNomenclature.h"
#include "lexicon/ProperNounTranslations.h"
#include "tests/support/Cp1251Literal.h"

namespace {

// Writes the value high byte first. Each cast keeps only the low eight bits, so 1000 becomes the
// bytes 0, 0, 3, 232; the zero bytes stay, since the string is built from a list of characters and
// not from a literal.
std::string Number(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// One tagged field: the tag, the length of the content in bytes (not in characters or UTF-16
// units), then the content. Messages and the blocks of the file share this shape, which lets
// QmFile nest one in the other.
std::string Field(char tag, const std::string& bytes) { return tag + Number(static_cast<std::uint32_t>(bytes.size())) + bytes; }

// High byte first, like the lengths. The loop goes by code unit, so a character outside the basic
// plane comes out as its two surrogates, four bytes in all.
std::string Utf16(const std::u16string& text) {
    std::string bytes;
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit >> 8);
        bytes += static_cast<char>(unit & 0xff);
    }
    return bytes;
}

// Source and Comment together are the key a text is looked up by. Translations holds one text, or
// the plural forms with the singular first.
struct TMessage {
    std::string Source, Comment;
    std::vector<std::u16string> Translations;
};

// Writes one field '\3' per translation, so a plural message repeats that tag in the order of its
// forms. The closing '\1' has neither length nor content: it only marks where the message ends and
// the next may begin.
std::string Message(const TMessage& m) {
    std::string bytes;
    for (const std::u16string& translation : m.Translations)
        bytes += Field('\3', Utf16(translation));
    return bytes + Field('\6', m.Source) + Field('\7', "") + Field('\x08', m.Comment) + '\1';
}

// None of the sixteen bytes is zero, so building the string from a plain literal keeps them all.
const std::string QmMagic = "\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd";

// A .qm file: a block of hashes (skipped) and the block of the messages.
std::string QmFile(const std::vector<TMessage>& messages, const std::string& extraFields = {}) {
    // The extra fields go inside the message block, after the messages, and are counted in its
    // length. A damaged field can thus be tested while the block around it stays well formed.
    std::string block;
    for (const TMessage& m : messages)
        block += Message(m);
    return QmMagic + Field('\x42', "\0\0\0\0\0\0\0\0") + Field('\x69', block + extraFields);
}

// Built once and shared by the calls. The texts are keyed with the comment "crater", the default
// type of Feature(), so a feature of another type finds no translation here.
const TCompiledTranslations& Russian() {
    static const TCompiledTranslations russian(QmFile({
        {"Dostoevskij", "crater", {u"Достоевский"}},
        {"Akhmatova", "crater", {u"Ахматова"}},
        {"Abel", "crater", {u"Абель"}},
        {"Kost", "crater", {u"Кост"}},
        {"Van Gogh", "crater", {u"Ван Гог"}},
        {"Odysseus", "crater", {u"Одиссей"}},
        {"Stickney", "crater", {u"Стикни"}},
        {"Anubis", "crater", {u"Анубис"}},
        {"Homer", "crater", {u"Гомер"}},
    }));
    return russian;
}

// Four columns parted by tabs: the kind of line, the English word, the Russian for a man and the
// Russian for a woman, with "-" where there is no woman's form. Norwegian, Dutch, American and
// Greek are left out, and tests below count on that.
const char* const CategoryTable =
    "# a comment\n"
    "\n"
    "theme\tTethys\tперсонаж «Одиссеи»\t-\n"
    "nationality\tRussian\tрусский\tрусская\n"
    "nationality\tSoviet\tсоветский\tсоветская\n"
    "nationality\tPolish\tпольский\tпольская\n"
    "trade\tnovelist\tписатель\tписательница\n"
    "trade\tpoet\tпоэт\tпоэтесса\n"
    "trade\tsinger\tпевец\tпевица\n"
    "trade\topera singer\tоперный певец\tоперная певица\n"
    "trade\tphysicist\tфизик\t-\n";

// The note comes before the type here so that the type can have a default; the struct takes them
// the other way round.
TPlanetaryFeature Feature(const char* body, const char* name, const char* note, const char* type = "crater") {
    return {body, name, type, note};
}

}  // namespace

// The comment is part of the key: Darwin has two translations, and asking without a comment finds
// neither.
TEST(CompiledTranslationsTest, TranslatesASourceTextWithItsCommentAndTakesTheSingularOfAPlural) {
    const TCompiledTranslations russian(QmFile({
        {"Darwin", "crater", {u"Дарвин"}},
        {"Darwin", "mons", {u"Гора Дарвина"}},
        {"%n craters", "", {u"%n кратер", u"%n кратера", u"%n кратеров"}},
        {"Untranslated", "crater", {u""}},
    }));
    EXPECT_EQ(russian.Translate("Darwin", "crater"), "Дарвин");
    EXPECT_EQ(russian.Translate("Darwin", "mons"), "Гора Дарвина");
    EXPECT_EQ(russian.Translate("Darwin"), "");
    EXPECT_EQ(russian.Translate("%n craters"), "%n кратер");
    EXPECT_EQ(russian.Translate("Untranslated", "crater"), "");
    // Four messages go in, but the one with an empty translation is not counted; looking it up
    // gives the same empty string as an unknown text.
    EXPECT_EQ(russian.Size(), 3u);
    // This character takes two UTF-16 units, which must be joined into one four-byte UTF-8
    // character.
    EXPECT_EQ(TCompiledTranslations(QmFile({{"Clef", "", {u"\U0001D11E"}}})).Translate("Clef"), "\U0001D11E");
}

TEST(CompiledTranslationsTest, RefusesDamagedFiles) {
    // Cutting three bytes off leaves the block's written length as it was, so the block now claims
    // more than the file holds.
    const std::string good = QmFile({{"Darwin", "crater", {u"Дарвин"}}});
    // The cases made with QmFile have the right magic and block length, so the fault lies in the
    // field alone: one claims 50 bytes where 3 follow, another holds 3 bytes, which are no whole
    // number of UTF-16 units.
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"no magic", "not a translation file at all"},
        {"block cut short", good.substr(0, good.size() - 3)},
        {"block length past the end", QmMagic + '\x69' + Number(1000) + "\1"},
        {"unknown field", QmFile({}, std::string("\x0a") + Number(0))},
        {"field past its block", QmFile({}, std::string("\x06") + Number(50) + "abc")},
        {"odd translation", QmFile({}, Field('\3', "abc") + '\1')},
        {"lone low surrogate", QmFile({}, Field('\3', "\xdc\x00") + '\1')},
        {"high surrogate without low", QmFile({}, Field('\3', "\xd8\x00\x00\x41") + '\1')},
    };
    for (const auto& [what, bytes] : damaged)
        EXPECT_THROW(TCompiledTranslations{bytes}, ELexiconError) << what;
}

// The header comments and the line without columns are passed over, which leaves three features.
// The second row ends in a carriage return and must be read all the same.
TEST(PlanetaryNomenclatureTest, ReadsEachFeatureWithTheNoteBeforeIt) {
    const std::vector<TPlanetaryFeature> features = PlanetaryFeatures(
        "#\n# Nomenclature for Solar system bodies\n#\n"
        "# TRANSLATORS: (Mercury); Fydor Mikhaylovich; Russian novelist (1821-1881).\n"
        "Mercury\t1626\t_(\"Dostoevskij\",\"crater\")\tAA\t-44.7\t181.8\t430\n"
        "Moon\t12\t_(\"Abel\",\"crater\")\tAA\t-34.6\t85.7\t137\r\n"
        "a line of something else\n"
        "# TRANSLATORS: (Tethys); Greek hero.\n"
        "Tethys\t1\t_(\"Odysseus\",\"crater\")\tAA\t1\t2\t445\n");
    ASSERT_EQ(features.size(), 3u);
    EXPECT_EQ(features[0].Body, "Mercury");
    EXPECT_EQ(features[0].Name, "Dostoevskij");
    EXPECT_EQ(features[0].Type, "crater");
    // The note is kept without the translators' mark and without the body in brackets, which the
    // row itself gives.
    EXPECT_EQ(features[0].Note, "Fydor Mikhaylovich; Russian novelist (1821-1881).");
    EXPECT_EQ(features[1].Note, "");  // a note belongs to the one feature after it
    EXPECT_EQ(features[2].Note, "Greek hero.");
    // These rows have the seven columns of a feature, but the third does not read as
    // _("name","comment"): no call at all, no comment, a comment without its opening quote. Such a
    // row is an error and is not skipped like a line of other text.
    for (const char* bad : {"Moon\t1\tAbel\tAA\t1\t2\t3\n", "Moon\t1\t_(\"Abel\")\tAA\t1\t2\t3\n",
                            "Moon\t1\t_(\"Abel\",\")\tAA\t1\t2\t3\n"})
        EXPECT_THROW(PlanetaryFeatures(bad), ELexiconError) << bad;
}

TEST(HonourCategoriesTest, NamesNationalityAndTradeInTheWomansFormWhereRussianHasOne) {
    const THonourCategories categories(CategoryTable);
    struct Case {
        const char* note;
        bool woman;
        const char* expected;
    };
    // A category needs both a known nationality and a known trade: "Russian geologist" gives
    // nothing, not a bare "русский". The description may follow a semicolon or a comma, and words
    // after the trade ("and writer") are dropped. Physicist has no woman's form, so Maria's
    // nationality turns masculine too, "польский физик", to agree with it.
    const std::vector<Case> cases = {
        {"Fydor Mikhaylovich; Russian novelist (1821-1881).", false, "русский писатель"},
        {"Anna; Russian poet (1889-1966).", true, "русская поэтесса"},
        {"Valeria; Soviet opera singer (1892-1967).", true, "советская оперная певица"},
        {"Valeria; Soviet singer (1892-1967).", false, "советский певец"},
        {"Maria; Polish physicist (1867-1934).", true, "польский физик"},
        {"Maya, Russian poet and writer (1928 – 2014).", false, "русский поэт"},
        {"Fiorino (or Florentino); Soviet physicist", false, "советский физик"},
        {"German-American physicist (1800-1900).", false, ""},
        {"Russian geologist (1800-1900).", false, ""},
        {"Russianpoet", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(categories.Category(c.note, c.woman), c.expected) << c.note;
    EXPECT_EQ(categories.Theme("Tethys"), "персонаж «Одиссеи»");
    EXPECT_EQ(categories.Theme("Moon"), "");
    // Three columns instead of four, an unknown kind, and an empty English word.
    for (const char* bad : {"nationality\tRussian\tрусский\n", "people\tRussian\tрусский\tрусская\n",
                            "trade\t\tпоэт\tпоэтесса\n"}) {
        // Caught by hand because the message matters as well as the type: it has to name the line
        // at fault. ADD_FAILURE runs only when the constructor accepts the table.
        try {
            THonourCategories{bad};
            ADD_FAILURE() << bad;
        } catch (const ELexiconError& e) {
            EXPECT_NE(std::string(e.what()).find("line 1"), std::string::npos) << e.what();
        }
    }
}

TEST(HonouredNamesTest, TakesPeopleCharactersAndFiguresEachOnceAsOneWord) {
    const THonourCategories categories(CategoryTable);
    // Kost is a town, Van Gogh is two words in Russian and Untranslated has no translation, so
    // none of them gives a name. Stickney, a person's note on a body with a theme, also lands in
    // no list. Abel and Homer come twice and must be taken once.
    const THonouredNames names = HonouredNames(
        {
            Feature("Mercury", "Dostoevskij", "Fydor Mikhaylovich; Russian novelist (1821-1881)."),
            Feature("Venus", "Akhmatova", "Anna; Russian poet (1889-1966)."),
            Feature("Moon", "Abel", "Niels Henrik; Norwegian mathematician (1802-1829)."),
            Feature("Moon", "Abel", "Niels Henrik; Norwegian mathematician (1802-1829).", "satellite feature"),
            Feature("Mars", "Kost", "Town in Texas, USA."),
            Feature("Mercury", "Van Gogh", "Vincent; Dutch painter (1853-1890)."),
            Feature("Mercury", "Untranslated", "Someone; Russian poet (1800-1900)."),
            Feature("Tethys", "Odysseus", "Greek hero."),
            Feature("Tethys", "Stickney", "Angeline; American mathematician (1830-1892)."),
            Feature("Ganymede", "Anubis", "Egyptian god of the dead."),
            Feature("Io", "Homer", "Greek poet."),
            Feature("Mercury", "Homer", "Greek poet (c. 800 B.C.)."),
        },
        Russian(), categories);
    // Compared in order, which is that of the features. Norwegian and Greek are not in the table,
    // so Abel and Homer fall back to "фамилия". No argument tells that Akhmatova is a woman; that
    // has to come from her feature or its translation.
    const std::vector<TNameEntry> people = {
        {W("достоевский"), W("русский писатель")},
        {W("ахматова"), W("русская поэтесса")},
        {W("абель"), W("фамилия")},
        {W("гомер"), W("фамилия")},
    };
    EXPECT_EQ(names.People, people);
    EXPECT_EQ(names.Characters, (std::vector<TNameEntry>{{W("одиссей"), W("персонаж «Одиссеи»")}}));
    // A figure on a body without a theme keeps an empty definition, which a later source may fill
    // in.
    EXPECT_EQ(names.Figures, (std::vector<TNameEntry>{{W("анубис"), ""}}));
}

// The marks before a name choose its definition: _греч. with _миф. gives the Greek myths, _миф.
// alone just "из мифологии". Left out are names of several words (Книга Бытия), words in small
// letters (амброзия), marks of other fields (_астр.), a broken UTF-8 character and an overlong
// mark. Of "Диана, Артемида" only the first is taken, and the second Ахиллес adds nothing.
TEST(MarkedMythNamesTest, TakesTheOneWordNameAfterTheMarksOfMythsAndTheBible) {
    const std::vector<TNameEntry> names = MarkedMythNames(
        "Achilles\n   [a] _n. _греч. _миф. Ахиллес\n"
        "Cain\n   [k] _n.\n   1) _библ. Каин\n   2) братоубийца\n"
        "Odin\n   _n. _сканд. _миф. Один\n"
        "Genesis\n   _библ. Книга Бытия\n"
        "ambrosia\n   1) _греч. _миф. амброзия; пища богов\n"
        "Amazon\n   _миф. Диана, Артемида\n"
        "Jove\n   _миф. Юпитер; by Jove!\n"
        "Ares\n   _греч. _миф. Ахиллес\n"
        "afreet\n   _миф. Африт (могучий дух)\n"
        "Mars\n   _астр. Марс\n"
        "broken\n   _миф. \xd0\n"
        "dots\n   _" + std::string(60, 'x') + ". Зевс\n");
    const std::vector<TNameEntry> expected = {
        {W("ахиллес"), W("из греческой мифологии")},
        {W("каин"), W("из Библии")},
        {W("один"), W("из скандинавской мифологии")},
        {W("диана"), W("из мифологии")},
        {W("юпитер"), W("из мифологии")},
        {W("африт"), W("из мифологии")},
    };
    EXPECT_EQ(names, expected);
    EXPECT_TRUE(MarkedMythNames("").empty());
    // Marks with no name after them and a lone underscore at the very end must yield nothing.
    EXPECT_TRUE(MarkedMythNames("____ _миф._миф._").empty());
}

// The tag decides first: <pn> counts, with or without a gender, while <n> does not. Sense numbers
// before or after a word and the combining stress mark are removed, commas and semicolons part
// several translations, and the hyphenated Аддис-Абеба is not one word. Under Ganz both cities are
// read, but "dieu slave" ends the entry, so Перун below it is not taken.
TEST(ProperNounTranslationsTest, TakesOneWordTranslationsOfProperNounsUpToTheFirstLineOfAnotherLanguage) {
    const std::unordered_set<std::string> names = ProperNounTranslations(
        "Κάιρο /kˈaɪro/ <pn>\nКаир\n"
        "Δίας /ˈði.as/ <pn>\n1. Зевс\nθεός του Ολύμπου\n"
        "Demeter /dɛ̃ˈmɛtɛr/ <pn>\nДеметра 2.\n(mitologia grecka) bogini\n"
        "Dafne <pn, fem>\nДа\xcc\x81фна\n"
        "Sri Lanka <n, neut>\nШри-Ланка\n"
        "Fourneau <n>\nПечь\n"
        "Addis <pn>\nАддис-Абеба\n"
        "Anna <pn>\nАнна, Аннушка; аннушка\n"
        "Ganz <pn>\nГамбург\nБремен\ndieu slave\nПерун\n");
    const std::unordered_set<std::string> expected = {W("каир"), W("зевс"), W("деметра"), W("дафна"), W("анна"),
                                                      W("аннушка"), W("гамбург"), W("бремен")};
    EXPECT_EQ(names, expected);
}

// An entry is a word, a space and its definition, which may be missing.
TEST(NameMergeTest, AddsNewNamesAndPutsAFamousDefinitionBeforeAHeldOne) {
    const std::vector<std::string> nouns = Ws({"лист дерева", "печь"});
    std::vector<std::string> names = Ws({"гамлет мужское имя", "зевс", "чайковский географическое название",
                                         "роден французский скульптор", "спасский фамилия",
                                         "пушкин фамилия; географическое название", "иванов фамилия", "пётр мужское имя"});
    std::unordered_set<std::string> known;
    // The merge changes the names vector in place; the nouns only serve to keep words out.
    TNameMerge merge(nouns, names);
    // Лист is a noun already and is not added. A famous definition replaces a bare "фамилия"
    // (спасский) but goes before other senses: "фамилия; географическое название" becomes "русский
    // поэт; географическое название". Роден already has the same text and does not get it twice,
    // and the empty definition for иванов leaves the held one alone.
    merge.Add({{W("гамлет"), W("персонаж Шекспира")},
               {W("зевс"), W("из греческой мифологии")},
               {W("чайковский"), W("русский композитор")},
               {W("роден"), W("французский скульптор")},
               {W("лист"), W("венгерский композитор")},
               {W("чебышёв"), W("русский математик")},
               {W("анубис"), ""},
               {W("спасский"), W("русский шахматист")},
               {W("пушкин"), W("русский поэт")},
               {W("иванов"), ""}},
              &known);
    // A source that writes е for ё leaves the held spelling as it is.
    merge.Add({{W("анубис"), W("из египетской мифологии")}, {W("чебышев"), ""}, {W("петр"), W("русский царь")}}, nullptr);
    // Held names keep their places and new ones follow in the order they were added. Анубис came
    // first without a definition and took it from the second call.
    const std::vector<std::string> expected = Ws({"гамлет персонаж Шекспира; мужское имя", "зевс из греческой мифологии",
                                                  "чайковский русский композитор; географическое название",
                                                  "роден французский скульптор", "спасский русский шахматист",
                                                  "пушкин русский поэт; географическое название", "иванов фамилия",
                                                  "пётр русский царь; мужское имя", "чебышёв русский математик",
                                                  "анубис из египетской мифологии"});
    EXPECT_EQ(names, expected);
    // Spelt with е for ё, hence "чебышев". Names held before count as well as new ones, but лист
    // is missing as a noun, and пётр because the second call passed no set.
    EXPECT_EQ(known, (std::unordered_set<std::string>{W("гамлет"), W("зевс"), W("чайковский"), W("роден"),
                                                      W("чебышев"), W("анубис"), W("спасский"), W("пушкин"),
                                                      W("иванов")}));
}
