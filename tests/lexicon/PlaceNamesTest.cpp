// The gazetteer's readers (a gettext catalogue, libgweather's world list) on small files, whole
// and damaged, and the names dictionary's entries made from them and merged with other sources.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "lexicon/Gazetteer.h"
#include "lexicon/Lexicon.h"
#include "lexicon/LexiconNames.h"
#include "lexicon/LexiconError.h"
#include "lexicon/MessageCatalog.h"
#include "lexicon/NameEntries.h"
#include "lexicon/PlaceNames.h"
#include "tests/lexicon/LexiconFixture.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/DawgBuilder.h"
#include "tests/support/MessageCatalogBytes.h"

// GoogleTest finds this printer by argument-dependent lookup, so it has to sit in the same
// namespace as TNameEntry. Moved into the unnamed namespace below, it would no longer be found,
// and a failed comparison of entries would not show their word and definition as readable text.
void PrintTo(const TNameEntry& entry, std::ostream* out) {
    *out << U(entry.Word) << " " << U(entry.Definition);
}

namespace {

// Each pair is an original text and its translation. In a gettext key, the character \4 parts the
// context from the text, so the two cities called Paris and the two Luxembourgs have keys of their
// own. Germany is missing on purpose. The last value needs its length of 10 (4 + 1 + 5), because a
// string made from the bare literal would end at the zero between the plural forms.
const std::vector<std::pair<std::string, std::string>> kRussian = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},  // the header
    {"Austria", "Австрия"},
    {"Vienna", "Вена"},
    {"City in France\4Paris", "Париж"},
    {"City in Texas, United States\4Paris", "Париж"},
    {"United States", "Соединённые Штаты"},
    {"Texas", "Техас"},
    {"Country\4Luxembourg", "Люксембург"},
    {"City in Luxembourg\4Luxembourg", "Люксембург"},
    {"France", "Франция"},
    {"La Paz", "Ла-Пас"},
    {"South Korea", "Южная Корея"},
    {"Lyon", "Lyon"},
    {"Cologne", "Кёльн"},
    {"file", std::string("file\0files", 10)},
};

// Regions hold countries; a state holds cities; weather stations (<location>) are no places.
const std::string kWorld = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE gweather SYSTEM "locations.dtd">
<gweather format="1.0">
  <named-timezone><_name>Coordinated Universal Time (UTC)</_name></named-timezone>
  <region>
    <_name>Europe</_name>
    <country>
      <!-- A comment may hold <tags> & ampersands -->
      <_name>Austria</_name>
      <iso-code>AT</iso-code>
      <timezones><timezone id="Europe/Vienna" /></timezones>
      <location><name>Vienna</name><code>LOWW</code></location>
      <city><_name>Vienna</_name><coordinates>48.2 16.3</coordinates></city>
    </country>
    <country>
      <_name>France</_name>
      <city><_name msgctxt="City in France">Paris</_name></city>
      <city><_name>Lyon</_name></city>
      <city><_name>La Paz</_name></city>
    </country>
    <country>
      <_name>Germany</_name>
      <city><_name>Cologne</_name></city>
    </country>
    <country>
      <_name msgctxt="Country">Luxembourg</_name>
      <city><_name msgctxt="City in Luxembourg">Luxembourg</_name></city>
    </country>
  </region>
  <region>
    <_name>North America</_name>
    <country>
      <_name>United States</_name>
      <state>
        <_name>Texas</_name>
        <city><_name msgctxt="City in Texas, United States">Paris</_name></city>
      </state>
    </country>
    <country><_name>South Korea</_name></country>
  </region>
</gweather>
)";

// The catalogue with a 32-bit number at the offset replaced.
std::string Patched(std::string bytes, std::size_t at, std::uint32_t value) {
    // The file is taken by value, so the caller's good copy stays whole for the next case. Four
    // bytes give way to four, so no later offset moves and the patched number is the only damage.
    std::string word;
    AppendCatalogWord(word, value, false);
    return bytes.replace(at, 4, word);
}

}  // namespace

// A catalogue may be written in either byte order, and the same lookups must give the same answers
// in both. A text that is not found gives an empty string, not an error.
TEST(PlaceNamesTest, CatalogueTranslatesWithAndWithoutContext) {
    for (const bool bigEndian : {false, true}) {
        const TMessageCatalog catalogue(MessageCatalogBytes(kRussian, bigEndian));
        // The header, whose original text is empty, is not counted: 15 pairs give a size of 14.
        EXPECT_EQ(catalogue.Size(), kRussian.size() - 1) << bigEndian;
        EXPECT_EQ(catalogue.Translate("Vienna"), "Вена");
        EXPECT_EQ(catalogue.Translate("Paris", "City in France"), "Париж");
        EXPECT_EQ(catalogue.Translate("Paris"), "");  // only with its context
        // Vienna is in the catalogue without a context, but a lookup with a context does not fall
        // back to that entry.
        EXPECT_EQ(catalogue.Translate("Vienna", "City in Austria"), "");
        EXPECT_EQ(catalogue.Translate("file"), "file");  // the first form of a plural
        // The empty text is the key of the header, yet asking for it must not hand out the header
        // as a translation.
        EXPECT_EQ(catalogue.Translate(""), "");
    }
}

// Every case must end in ELexiconError, whichever number or length is damaged.
TEST(PlaceNamesTest, DamagedCataloguesAreRefused) {
    const std::string good = MessageCatalogBytes(kRussian);
    // The header is seven 32-bit words, 28 bytes. Two tables follow, with 8 bytes for each text:
    // its length, then its offset. With 15 texts the translations' table starts at 28 + 8 * 15 =
    // 148.
    const std::size_t originals = 28, translations = originals + 8 * kRussian.size();
    // The header keeps the count at byte 8 and the offsets of the two tables at 12 and 16. The
    // entry damaged in each table is the second one: its offset field is at 28 + 8 + 4 = 40, its
    // length field at 148 + 8 = 156. The huge values also catch sums that wrap: 0xFFFFFFF0 plus a
    // table of 120 bytes is 104 in 32 bits, which would look like a place inside the file.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"shorter than the header", good.substr(0, 19)},
        {"no magic number", Patched(good, 0, 0x12345678)},
        {"a count past the file", Patched(good, 8, 0xFFFFFFFF)},
        {"the originals' table past the end", Patched(good, 12, static_cast<std::uint32_t>(good.size() - 4))},
        {"the translations' table past the end", Patched(good, 16, 0xFFFFFFF0)},
        {"an original's offset past the end", Patched(good, originals + 8 + 4, static_cast<std::uint32_t>(good.size() + 1))},
        {"a translation's length past the end", Patched(good, translations + 8, 0xFFFFFFFF)},
        {"cut short in the texts", good.substr(0, good.size() - 3)},
    };
    // The braces matter: with round brackets the statement would declare a variable called bytes,
    // and the damaged file would never be read.
    for (const auto& [what, bytes] : cases)
        EXPECT_THROW(TMessageCatalog{bytes}, ELexiconError) << what;
}

// Places come in the order of the document, so an index can be worked out by counting the names in
// kWorld. Names of regions, time zones and weather stations take no index.
TEST(PlaceNamesTest, WorldListGivesCountriesStatesAndCitiesWithTheirCountry) {
    const std::vector<TGazetteerPlace> places = GazetteerPlaces(kWorld);
    using K = TGazetteerPlace::EKind;
    // This stops the test on a wrong count, since the checks below index the vector without
    // looking at its size.
    ASSERT_EQ(places.size(), 14u);
    // Country is an index into the same vector. A country points to itself, and a city inside a
    // state points to the country, not the state: the Paris at 12 gives 10, the United States, and
    // not 11, Texas.
    const auto expect = [&](std::size_t i, K kind, const char* name, const char* context, std::size_t country) {
        EXPECT_EQ(places[i].Kind, kind) << i;
        EXPECT_EQ(places[i].Name, name) << i;
        EXPECT_EQ(places[i].Context, context) << i;
        EXPECT_EQ(places[i].Country, country) << i;
    };
    expect(0, K::Country, "Austria", "", 0);
    expect(1, K::City, "Vienna", "", 0);
    expect(3, K::City, "Paris", "City in France", 2);
    expect(9, K::City, "Luxembourg", "City in Luxembourg", 8);
    expect(11, K::State, "Texas", "", 10);
    expect(12, K::City, "Paris", "City in Texas, United States", 10);
    expect(13, K::Country, "South Korea", "", 13);
    // Character references are read in decimal and in hexadecimal: 227 is ã, which comes out as
    // UTF-8, and x50 is P.
    const std::vector<TGazetteerPlace> entities = GazetteerPlaces(
        "<gweather><country><_name>Trinidad &amp; Tobago</_name><city><_name>S&#227;o &#x50;aulo</_name></city></country></gweather>");
    ASSERT_EQ(entities.size(), 2u);
    EXPECT_EQ(entities[0].Name, "Trinidad & Tobago");
    EXPECT_EQ(entities[1].Name, "São Paulo");
}

TEST(PlaceNamesTest, DamagedWorldListsAreRefused) {
    // A city needs an enclosing country because its place must carry a country's index. Of the two
    // bad numbers, D800 is half of a surrogate pair and so no character, and 99999999999 does not
    // even fit in 32 bits.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"a tag not closed", "<gweather><country"},
        {"an element not closed", "<gweather><country><_name>Austria</_name>"},
        {"an end tag that closes another element", "<gweather><country></city></gweather>"},
        {"an end tag with nothing open", "</gweather>"},
        {"a city outside a country", "<gweather><region><city><_name>Vienna</_name></city></region></gweather>"},
        {"a comment not closed", "<gweather><!-- Vienna </gweather>"},
        {"an unknown entity", "<gweather><country><_name>A &nbsp; B</_name></country></gweather>"},
        {"a reference to no character", "<gweather><country><_name>&#xD800;</_name></country></gweather>"},
        {"a reference past Unicode", "<gweather><country><_name>&#99999999999;</_name></country></gweather>"},
        {"an attribute without quotes", "<gweather><country><_name msgctxt=City>Vienna</_name></country></gweather>"},
        {"an attribute value not closed", "<gweather><country><_name msgctxt=\"City>Vienna</_name></country></gweather>"},
    };
    std::string deep;
    for (int i = 0; i < 1000; ++i)
        deep += "<region>";
    EXPECT_THROW(GazetteerPlaces(deep), ELexiconError) << "nesting past any sane depth";
    for (const auto& [what, xml] : cases)
        EXPECT_THROW(GazetteerPlaces(xml), ELexiconError) << what;
}

TEST(PlaceNamesTest, OneWordRussianNamesWithTheirKind) {
    // Names are looked up together with their context, and a city's definition takes the
    // translated name of the place its Country index points to: Vienna gives вена with Австрия.
    // The result is in small letters and sorted, with one entry for each word, and the comparison
    // depends on that order.
    const TMessageCatalog russian(MessageCatalogBytes(kRussian));
    // Left out: Lyon (no Russian name), Ла-Пас (a hyphen), Южная Корея (two words), Texas's
    // Paris (the French city comes first), Germany (no translation: the city keeps no country).
    // Люксембург is a country and a city: the country is the more prominent.
    EXPECT_EQ(PlaceNameEntries(GazetteerPlaces(kWorld), russian),
              (std::vector<TNameEntry>{{W("австрия"), W("страна")},
                                       {W("вена"), W("город, Австрия")},
                                       {W("кёльн"), W("город")},
                                       {W("люксембург"), W("страна")},
                                       {W("париж"), W("город, Франция")},
                                       {W("техас"), W("регион, Соединённые Штаты")},
                                       {W("франция"), W("страна")}}));
    // A country name with a letter outside Windows-1251 leaves its city the kind alone.
    const TMessageCatalog odd(MessageCatalogBytes({{"Narnia", "Нарния\xE4\xB8\xAD"}, {"Cair", "Кэр"}}));
    // Narnia gets no entry of its own either, but its city is still listed.
    EXPECT_EQ(PlaceNameEntries(GazetteerPlaces("<gweather><country><_name>Narnia</_name><city><_name>Cair</_name></city></country></gweather>"), odd),
              (std::vector<TNameEntry>{{W("кэр"), W("город")}}));
}

// Names that differ only in ё and е count as one, and their definitions are joined with a
// semicolon in the order of the sources.
TEST(PlaceNamesTest, SourcesMergeIntoOneLinePerNameWithYoKept) {
    TNameSources sources;
    // The first space parts a name from its definition; a line without a space is a name with
    // none. кельн takes both its ё and its definition from the next source.
    sources.Sources.push_back({NameEntriesOfLines(Ws({"виктория женское имя", "кельн", "обь", "сёла", "одер"}))});
    sources.Sources.push_back({{{W("виктория"), W("город, Сейшелы")}, {W("кёльн"), W("город")}, {W("вена"), W("город, Австрия")}}});
    // The lexicon's places tell only their kind, and write орел for Орёл.
    sources.Sources.push_back(
        {{{W("вена"), W("географическое название")}, {W("обь"), W("географическое название")}, {W("орел"), W("географическое название")}},
         true, true});
    // These nouns settle the spelling. орел from the lexicon becomes орёл, and кот, which matches
    // no name, adds no line.
    sources.Beside = Ws({"орёл птица", "села", "одёр кляча", "кот"});
    // сёла and одер are left out: the nouns spell their letters the other way.
    EXPECT_EQ(MergedNameLines(sources), Ws({"вена город, Австрия", "виктория женское имя; город, Сейшелы", "кёльн город",
                                            "обь географическое название", "орёл географическое название"}));
}

// женя is entered as a man's and as a woman's name, and comes out as one entry that tells no
// gender. The surname and the common noun must appear in neither list.
TEST(PlaceNamesTest, FirstNamesAndPlacesOfTheLexicon) {
    const TLexicon lexicon(LexiconFixtureFiles({WordKey(W("иван"), pManName, 0), WordKey(W("анна"), pWomanName, 0),
                                                WordKey(W("женя"), pManName, 0), WordKey(W("женя"), pWomanName, 0),
                                                WordKey(W("иванов"), pSurname, 0), WordKey(W("москва"), pPlace, 0),
                                                WordKey(W("кот"), pKot, 0)}));
    const TLexiconNames names = LexiconProperNames(lexicon);
    EXPECT_EQ(names.FirstNames,
              (std::vector<TNameEntry>{{W("анна"), W("женское имя")}, {W("женя"), W("имя")}, {W("иван"), W("мужское имя")}}));
    EXPECT_EQ(names.Places, (std::vector<TNameEntry>{{W("москва"), W("географическое название")}}));
}
