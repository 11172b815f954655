// lexidic import lexicon and import names: the default dictionaries' entry lines from a
// lexicon folder and a hunspell list, and their errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Cp1251Literal.h"
#include "tests/support/DawgBuilder.h"
#include "tests/support/MessageCatalogBytes.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToolRunHelpers.h"

namespace {

// Runs the lexidic program on small files that each test but the usage one writes into its own
// temporary folder, then checks the exit status and what the program wrote. The lexicon tests
// start from the folder made by WriteLexicon and damage it or set a hunspell list beside it; the
// names tests need only a hunspell pair and, for places, an XML list with its translations.
// Hunspell files are written in UTF-8, while the expected entry lines are Windows-1251 with CR LF,
// hence the W() around them.
TToolRun Lexidic(const std::vector<std::string>& args) { return RunTool(LEXIDIC_PATH, args); }

// A lexicon of one paradigm with one form, a noun in the nominative singular, and the words.
void WriteLexicon(const TempDir& dir, const std::vector<std::string>& words) {
    std::vector<std::string> keys;
    for (const std::string& word : words)
        keys.push_back(WordKey(W(word), 0, 0));
    WriteFileBytes(dir.file("words.dawg"), BuildDawg(keys));
    // The length is given because the bytes include NULs: taken as a C string, the literal would
    // end after its first byte.
    WriteFileBytes(dir.file("paradigms.array"), std::string("\x01\x00\x03\x00\x00\x00\x00\x00\x00\x00", 10));
    WriteFileBytes(dir.file("suffixes.json"), R"([""])");
    WriteFileBytes(dir.file("gramtab-opencorpora-int.json"), R"(["NOUN,inan,masc sing,nomn"])");
    WriteFileBytes(dir.file("meta.json"), R"({"paradigm_prefixes": [""]})");
}

}  // namespace

TEST(LexiconImport, NounsSpeltWithYoLessTheExcludedWords) {
    TempDir dir;
    WriteLexicon(dir, {"кот", "лен", "плохо", "ежик"});
    // The list respells words of the lexicon but adds none: лен becomes лён even without a flag,
    // while шофёр, absent from the lexicon, stays out of the result.
    WriteFileBytes(dir.file("ru.dic"), "3\nлён\nёжик/K\nшофёр/K\n");
    WriteFileBytes(dir.file("ru.aff"), "SET UTF-8\n");
    // The output file exists and is empty before the run, so the text compared below can only come
    // from the tool replacing it.
    WriteFileBytes(dir.file("out.txt"), "");
    WriteFileBytes(dir.file("excluded.txt"), "плохо\n");
    const TToolRun run = Lexidic({"import", "lexicon", dir.path().string(), "--hunspell", dir.file("ru.dic"), dir.file("ru.aff"),
                                "--nouns", "K", "--exclude", dir.file("excluded.txt"), "-o", dir.file("out.txt")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFileBytes(dir.file("out.txt")), W("ёжик\r\nкот\r\nлён\r\n"));
}

TEST(LexiconImport, DamagedOrMissingLexiconIsReported) {
    TempDir dir;
    WriteLexicon(dir, {"кот"});
    // Four bytes replace the good graph: a unit count with no units behind it, which must be
    // refused before anything is printed.
    WriteFileBytes(dir.file("words.dawg"), std::string("\x10\x00\x00\x00", 4));
    const TToolRun damaged = Lexidic({"import", "lexicon", dir.path().string()});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_EQ(damaged.out, "");
    EXPECT_NE(damaged.err.find("lexidic import lexicon: word graph: unit count past the end"), std::string::npos) << damaged.err;

    // For an absent folder the error must name the file looked for inside it, not just the folder.
    const TToolRun missing = Lexidic({"import", "lexicon", dir.file("none")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find(dir.file("none") + "/words.dawg"), std::string::npos) << missing.err;
}

TEST(LexiconImport, ProperNamesInSmallLetters) {
    TempDir dir;
    // кот carries the same flag as Иван but begins with a small letter, so it is no proper name
    // and must not appear. Обь is kept without a definition.
    WriteFileBytes(dir.file("ru.dic"), "4\nИван/K\nИванович/K\nОбь/F\nкот/K\n");
    WriteFileBytes(dir.file("ru.aff"), "SET UTF-8\n");
    const TToolRun run = Lexidic({"import", "names", dir.file("ru.dic"), dir.file("ru.aff"), "--nouns", "FK"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, W("иван мужское имя\r\nиванович отчество\r\nобь\r\n"));
}

TEST(LexiconImport, NamesWithThePlacesOfTheWorldList) {
    TempDir dir;
    WriteFileBytes(dir.file("ru.dic"), "3\nИван/K\nИванович/K\nОдер/K\n");
    WriteFileBytes(dir.file("ru.aff"), "SET UTF-8\n");
    WriteFileBytes(dir.file("Locations.xml"),
                   "<gweather><region><country><_name>Austria</_name><city><_name>Vienna</_name></city></country></region></gweather>");
    WriteFileBytes(dir.file("ru.mo"), MessageCatalogBytes({{"Austria", "Австрия"}, {"Vienna", "Вена"}}));
    // одёр keeps Одер out of the result: a name is compared with the --beside words in small
    // letters and with ё and е taken as equal.
    WriteFileBytes(dir.file("nouns.txt"), W("одёр кляча\r\nкот\r\n"));
    const TToolRun run = Lexidic({"import", "names", dir.file("ru.dic"), dir.file("ru.aff"), "--nouns", "FK", "--places",
                                  dir.file("Locations.xml"), dir.file("ru.mo"), "--beside", dir.file("nouns.txt")});
    EXPECT_EQ(run.status, 0) << run.err;
    // Place names come out in their translation, a city with its country after it, and stand in
    // one alphabetical order with the personal names.
    EXPECT_EQ(run.out, W("австрия страна\r\nвена город, Австрия\r\nиван мужское имя\r\nиванович отчество\r\n"));

    WriteFileBytes(dir.file("ru.mo"), "not a catalogue at all");
    const TToolRun damaged = Lexidic({"import", "names", dir.file("ru.dic"), dir.file("ru.aff"), "--nouns", "FK", "--places",
                                      dir.file("Locations.xml"), dir.file("ru.mo")});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.err.find("message catalogue"), std::string::npos) << damaged.err;
    // The hunspell list is still good, yet иван is not printed either: a bad catalogue fails the
    // whole import instead of giving a partial list.
    EXPECT_EQ(damaged.out, "");
}

TEST(LexiconImport, UsageErrorsExitWith2) {
    // None of these files is created, so status 2 instead of 1 shows that the arguments are
    // refused before a file is opened. --places needs both the XML list and the catalogue, and
    // even the full pair is refused after import hunspell.
    const std::vector<std::vector<std::string>> cases = {
        {"import", "lexicon"},
        {"import", "lexicon", "d", "--hunspell", "a.dic", "a.aff"},  // no noun flags for the list
        {"import", "lexicon", "d", "--nouns", "K"},                  // noun flags without a list
        {"import", "lexicon", "d", "--exclude"},
        {"import", "lexicon", "d", "e"},
        {"import", "names", "a.dic"},
        {"import", "names", "a.dic", "a.aff"},
        {"import", "names", "a.dic", "a.aff", "--nouns", "K", "--places", "Locations.xml"},
        {"import", "hunspell", "a.dic", "a.aff", "--nouns", "K", "--places", "Locations.xml", "ru.mo"},
        {"import", "mythes", "a.dat", "--lexicon", "dicts"},
    };
    for (const auto& args : cases) {
        const TToolRun run = Lexidic(args);
        // The message reads args[1], so a case added above needs at least two arguments.
        EXPECT_EQ(run.status, 2) << args[1] << " " << args.size();
        EXPECT_EQ(run.out, "");
    }
}
