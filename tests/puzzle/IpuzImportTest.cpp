/*
 * Checks how ipuz text becomes a crossword. ParseIpuz returns a status, the cells, clues and
 * details, a reason when the text is refused, and Lost, the lines naming what could not be kept.
 * Input comes from fixture files, from JSON written in the tests, and from IpuzImage, whose output
 * has to read back with nothing lost. RowsOf and ClueAt turn a result into text that can be
 * compared. Tests assert the Loaded status before they look at the contents, so a refusal shows
 * its reason first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "basics/Cp1251.h"
#include "puzzle/IpuzExport.h"
#include "puzzle/IpuzImport.h"
#include "tests/puzzle/PuzzleGrid.h"

namespace {

using D = TSlotDirection;

// A fixture that cannot be opened gives an empty string, which ParseIpuz refuses as not being
// JSON. If that reason turns up for a fixture, check the LEXI_TEST_DATA path first.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(LEXI_TEST_DATA) + "/ipuz/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The grid as rows of UTF-8 in the notation of GridOf.
std::vector<std::string> RowsOf(const TGridCells& grid) {
    std::vector<std::string> rows;
    for (int r = 0; r < grid.RowCount(); ++r) {
        std::string row;
        for (int c = 0; c < grid.ColCount(); ++c) {
            // Cell takes the column first and the row second, the reverse of the loop order.
            // Letters are held in CP1251 and have to be converted before they are compared with
            // the UTF-8 literals.
            const std::string& cell = grid.Cell(c, r);
            row += IsBlockCell(cell) ? "#" : IsEmptyCell(cell) ? "." : Cp1251ToUtf8(cell);
        }
        rows.push_back(row);
    }
    return rows;
}

std::string ClueAt(const TIpuzImport& read, int col, int row, D direction) {
    return read.Clues.TextOf(read.Cells, col, row, direction);
}

// Compares whole lines, so the count and the first place named in a line have to match as well as
// its wording.
bool Mentions(const std::vector<std::string>& lost, const std::string& line) {
    for (const std::string& l : lost)
        if (l == line)
            return true;
    return false;
}

TEST(IpuzImport, VersionOneWithNumbersAndPairsBecomesTheCrosswordWithEveryClue) {
    const TIpuzImport read = ParseIpuz(Fixture("v1-plain.ipuz"));
    ASSERT_EQ(read.Read, TIpuzRead::Loaded) << read.Reason;
    EXPECT_EQ(RowsOf(read.Cells), (std::vector<std::string>{"СОК#", "ЫРЬЕ", "#ТЕН"}));
    EXPECT_EQ(ClueAt(read, 0, 0, D::Across), "Напиток из фруктов");
    EXPECT_EQ(ClueAt(read, 0, 1, D::Across), "Четыре буквы");
    EXPECT_EQ(ClueAt(read, 1, 2, D::Across), "Силуэт без света");
    EXPECT_EQ(ClueAt(read, 0, 0, D::Down), "Две буквы");
    EXPECT_EQ(ClueAt(read, 1, 0, D::Down), "Класс, порода");
    EXPECT_EQ(ClueAt(read, 2, 0, D::Down), "Три буквы");
    EXPECT_EQ(ClueAt(read, 3, 1, D::Down), "Японская монета");
    // The grid has three words across and four down. With the seven clues checked above, this
    // count rules out a stray one.
    EXPECT_EQ(read.Clues.All().size(), 7u);
    EXPECT_TRUE(read.Lost.empty()) << LostMessage(read.Lost);
}

TEST(IpuzImport, VersionTwoKeepsWhatACellCanHoldAndNamesEveryOtherKindOnce) {
    const TIpuzImport read = ParseIpuz(Fixture("v2-objects.ipuz"));
    ASSERT_EQ(read.Read, TIpuzRead::Loaded) << read.Reason;
    // Lower case is raised, a given letter fills a cell without a solution, an omitted cell
    // becomes a block, and cells of several letters, Latin letters or digits stay empty.
    EXPECT_EQ(RowsOf(read.Cells), (std::vector<std::string>{"Ж..", "Л#Ё", "К.#"}));
    // Clues go where the file's numbers stand, though Lexigrid numbers the cells its own way.
    EXPECT_EQ(ClueAt(read, 0, 0, D::Across), "Первое слово");
    EXPECT_EQ(ClueAt(read, 0, 0, D::Down), "Вниз от первой");
    EXPECT_EQ(ClueAt(read, 2, 0, D::Down), "Вниз от третьей");
    EXPECT_EQ(read.Clues.All().size(), 3u);
    // The title and author are the crossword's details.
    EXPECT_EQ(read.Details.Title, "Проба");
    EXPECT_EQ(read.Details.Author, "Автор");
    // Places in these lines count from 1 and name the row first: "ряд 1, столбец 2" is the cell at
    // column 1, row 0 in the code. The number at the end of each kind is how often it occurred,
    // and the place given is the first.
    const std::vector<std::string> expected = {
        "кружки и фигуры в клетках: 1 (первое: ряд 1, столбец 1)",
        "черты между клетками: 1 (первое: ряд 1, столбец 3)",
        "закрашенные клетки: 1 (первое: ряд 3, столбец 2)",
        "клетки вне сетки, ставшие чёрными: 1 (первое: ряд 3, столбец 3)",
        "клетки с несколькими буквами: 1 (первое: ряд 1, столбец 2)",
        "латинские буквы: 1 (первое: ряд 1, столбец 3)",
        "знаки, которые не буквы русского алфавита: 1 (первое: ряд 3, столбец 2)",
        "определения, которым нет слова в сетке: 1 (первое: Across 4)",
        "определения без клетки с их номером: 1 (первое: Down )",
        "определения других направлений (Diagonal): 1",
        "номера клеток, заменённые обычной нумерацией: 1 (первое: ряд 1, столбец 2)",
    };
    for (const std::string& line : expected)
        EXPECT_TRUE(Mentions(read.Lost, line)) << line << "\nin:\n" << LostMessage(read.Lost);
    // The expected lines differ from one another and were all found, so equal sizes mean that
    // nothing else was reported. Their order is left open here.
    EXPECT_EQ(read.Lost.size(), expected.size()) << LostMessage(read.Lost);
    const std::string message = LostMessage(read.Lost);
    EXPECT_NE(message.find("ipuz"), std::string::npos);
    EXPECT_EQ(LostMessage({}), "");
}

TEST(IpuzImport, OurExportReadsBackAsTheSameCrosswordWithNothingLost) {
    const TGridCells grid = GridOf({"КОТ.#", "И#ЁЖ.", "Т..#А", "#ЛУНА"});
    TClues clues;
    // The quotes here and the backslash in the next clue have to survive JSON escaping on the way
    // out and unescaping on the way in.
    clues.SetText(grid, 0, 0, D::Across, "Домашнее \"мурлыка\"");
    clues.SetText(grid, 0, 0, D::Down, "Морской великан\\кит");
    clues.SetText(grid, 1, 3, D::Across, "Спутник Земли");
    clues.SetText(grid, 4, 2, D::Down, "Две буквы");
    const std::string image = IpuzImage(grid, ViewPuzzle(grid, clues), "Пробный кроссворд");

    const TIpuzImport read = ParseIpuz(image);
    ASSERT_EQ(read.Read, TIpuzRead::Loaded) << read.Reason;
    EXPECT_EQ(RowsOf(read.Cells), RowsOf(grid));
    std::vector<TClue> expected = clues.All();
    std::vector<TClue> got = read.Clues.All();
    // The importer may store clues in another order than they were set, so both lists are sorted
    // by row, column and direction before they are compared.
    auto order = [](const TClue& a, const TClue& b) {
        return std::tie(a.Row, a.Col, a.Direction) < std::tie(b.Row, b.Col, b.Direction);
    };
    std::sort(expected.begin(), expected.end(), order);
    std::sort(got.begin(), got.end(), order);
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(read.Lost.empty()) << LostMessage(read.Lost);
    // The title is the crossword's, whichever program wrote it.
    EXPECT_EQ(read.Details.Title, "Пробный кроссворд");
    std::string foreign = image;
    // The 10 is the length of "Lexigrid" with its two quotes. Should the exporter stop writing
    // that name, find returns npos and replace throws, which fails the test.
    foreign.replace(foreign.find("\"Lexigrid\""), 10, "\"Exet\"");
    EXPECT_TRUE(ParseIpuz(foreign).Lost.empty()) << LostMessage(ParseIpuz(foreign).Lost);
    EXPECT_EQ(ParseIpuz(foreign).Details.Title, "Пробный кроссворд");
    // With the byte order mark some editors write first.
    const TIpuzImport marked = ParseIpuz("\xEF\xBB\xBF" + image);
    ASSERT_EQ(marked.Read, TIpuzRead::Loaded) << marked.Reason;
    EXPECT_EQ(RowsOf(marked.Cells), RowsOf(grid));
}

TEST(IpuzImport, HostileOrForeignFilesAreRefusedWithTheirReason) {
    // Ends with a comma so that a case can add its next member directly. The cases supply the
    // outer braces themselves.
    const std::string head = R"("version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"], )";
    // The brackets balance, so the grammar alone would accept this. It has to be refused all the
    // same, which means the parser needs a depth limit and must not recurse once per bracket until
    // the stack runs out.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The cases follow the order of the checks: JSON syntax and encoding, version and kind,
    // dimensions, then the shape of the grids. Some dimension cases pin down the wording too: 3.0
    // is refused although it equals 3, the text "3" is quoted back, and null is reported as
    // missing and not as a wrong value. A width of 151 fails on its own, even with two rows.
    const struct {
        std::string text;
        std::string reason;  // a part of the reason given
    } cases[] = {
        {"", "это не JSON"},
        {"{", "это не JSON"},
        {"{\"a\": 1} x", "это не JSON"},
        {"[01]", "это не JSON"},
        {"{\"a\": -}", "это не JSON"},
        {"{\"a\": tru}", "это не JSON"},
        {"{\"a\": \"\\x\"}", "это не JSON"},
        {"{\"a\": \"\\ud800\"}", "это не JSON"},
        {deep, "это не JSON"},
        {"\xFF\xFE{}", "UTF-8"},
        {"[]", "не кроссворд"},
        {R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/sudoku#1"]})", "не кроссворд"},
        {R"({"kind": ["http://ipuz.org/crossword#1"]})", "не кроссворд"},
        {"{" + head + R"("puzzle": [[0]]})", "dimensions"},
        {"{" + head + R"("dimensions": {"width": 0, "height": 1}})", "dimensions.width"},
        {"{" + head + R"("dimensions": {"width": 1, "height": -3}})", "dimensions.height"},
        {"{" + head + R"("dimensions": {"width": "x", "height": 1}})", "dimensions.width"},
        {"{" + head + R"("dimensions": {"width": 1.5, "height": 1}})", "dimensions.width"},
        {"{" + head + R"("dimensions": {"width": 99999999999999999999, "height": 1}})", "dimensions.width"},
        {"{" + head + R"("dimensions": {"width": "3", "height": 1}})", "(dimensions.width) должен быть целым числом от 1, а не \"3\""},
        {"{" + head + R"("dimensions": {"width": 3.0, "height": 1}})", "(dimensions.width) должен быть целым числом от 1, а не 3.0"},
        {"{" + head + R"("dimensions": {"width": 3, "height": -3}})", "(dimensions.height) должен быть целым числом от 1, а не -3"},
        {"{" + head + R"("dimensions": {"width": 0, "height": 1}})", "(dimensions.width) должен быть целым числом от 1, а не 0"},
        {"{" + head + R"("dimensions": {"width": [3], "height": 1}})", "(dimensions.width) должен быть целым числом от 1, а не не число"},
        {"{" + head + R"("dimensions": {"width": null, "height": 1}})", "(dimensions.width) не указаны"},
        {"{" + head + R"("dimensions": {"height": 1}})", "(dimensions.width) не указаны"},
        {Fixture("wide.ipuz"), "151×2 больше наибольшей, 150×150"},
        {"{" + head + R"("dimensions": {"width": 2, "height": 2}})", "нет сетки"},
        {"{" + head + R"("dimensions": {"width": 2, "height": 2}, "puzzle": [[0, 0]]})", "сетка puzzle"},
        {"{" + head + R"("dimensions": {"width": 2, "height": 2}, "puzzle": [[0, 0], [0]]})", "сетка puzzle"},
        {"{" + head + R"("dimensions": {"width": 2, "height": 1}, "puzzle": [[0, 0, 0]]})", "сетка puzzle"},
        {"{" + head + R"("dimensions": {"width": 2, "height": 1}, "puzzle": {"a": 0}})", "сетка puzzle"},
        {"{" + head + R"("dimensions": {"width": 2, "height": 1}, "puzzle": [7]})", "сетка puzzle"},
        {"{" + head + R"("dimensions": {"width": 2, "height": 1}, "puzzle": [[0, 0]], "solution": [["А"]]})",
         "сетка solution"},
        {"ipuz(", "это не JSON"},
    };
    for (const auto& c : cases) {
        const TIpuzImport read = ParseIpuz(c.text);
        // One of the texts is 200000 characters long, so failure messages show just its beginning.
        EXPECT_EQ(read.Read, TIpuzRead::Refused) << c.text.substr(0, 120);
        EXPECT_NE(read.Reason.find(c.reason), std::string::npos) << read.Reason << " for " << c.text.substr(0, 120);
        // None of the widths in the cases is 5, so this value cannot have come from the refused
        // text. It is the width of a result whose cells were never set from a file.
        EXPECT_EQ(read.Cells.ColCount(), 5) << "a refused file leaves no grid behind";
    }
}

// A mark given as null or a list names nothing, so the usual marks stand: cells without text
// stay open.
TEST(IpuzImport, MarksThatAreNoTextLeaveTheUsualOnes) {
    // With "block" null, "#" still makes a block, and with "empty" a list, 0 is still an open
    // cell. The empty object and the empty string are open as well, so the solution's letters can
    // fill them.
    const std::string text = R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
        "dimensions": {"width": 2, "height": 2}, "block": null, "empty": [1],
        "puzzle": [[{}, ""], ["#", 0]], "solution": [["Д", "А"], ["#", "Т"]]})";
    const TIpuzImport read = ParseIpuz(text);
    ASSERT_EQ(read.Read, TIpuzRead::Loaded) << read.Reason;
    EXPECT_EQ(RowsOf(read.Cells), (std::vector<std::string>{"ДА", "#Т"}));
}

TEST(IpuzImport, OddButReadableClueListsAndCellsLoseOnlyTheirOwnParts) {
    // The JSON sits inside an ipuz( ) wrapper and sets its own marks, "X" for a block and "_" for
    // an open cell. In the second row one cell is a block by its mark, while the null one is
    // outside the grid and is turned into a block, which is why it alone is reported.
    const std::string text = R"(ipuz({"version": "http://ipuz.org/v1", "kind": ["http://ipuz.org/crossword#1"],
        "dimensions": {"width": 2, "height": 2}, "block": "X", "empty": "_",
        "puzzle": [[1, "_"], [{"cell": "X"}, {"cell": null}]],
        "solution": [["Д", "А"], ["X", null]],
        "clues": {"Across": [7, [], [1, "Да"], [1, "Второе"], [1], {"number": [1]}, null, [1, {"a": 1}]],
                  "Down": "не список", "across": [[1, ""]]}}))";
    const TIpuzImport read = ParseIpuz(text);
    ASSERT_EQ(read.Read, TIpuzRead::Loaded) << read.Reason;
    EXPECT_EQ(RowsOf(read.Cells), (std::vector<std::string>{"ДА", "##"}));
    // Two texts claim number 1 across. The first is kept and the second goes into the list of
    // losses.
    EXPECT_EQ(ClueAt(read, 0, 0, D::Across), "Да");
    EXPECT_EQ(read.Clues.All().size(), 1u);
    // Entries without a text keep nothing and lose nothing.
    EXPECT_EQ(read.Lost, (std::vector<std::string>{
                             "второе определение одного слова: 1 (первое: Across 1)",
                             "клетки вне сетки, ставшие чёрными: 1 (первое: ряд 2, столбец 2)",
                             "определения без клетки с их номером: 1 (первое: Across )",
                             "определения других направлений (Down): 1",
                         }))
        << LostMessage(read.Lost);
}

TEST(IpuzImport, ALongClueIsCutAtACharacterAndSaidToBe) {
    std::string clue;
    // Each letter takes two bytes in UTF-8, so the clue is twice as long as the limit.
    for (std::size_t i = 0; i < kMaxClueTextBytes; ++i)
        clue += "ж";
    const std::string text = R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
        "dimensions": {"width": 2, "height": 1}, "puzzle": [[1, 0]], "clues": {"Across": [[1, ")" + clue + R"("]]}})";
    const TIpuzImport read = ParseIpuz(text);
    ASSERT_EQ(read.Read, TIpuzRead::Loaded) << read.Reason;
    const std::string kept = ClueAt(read, 0, 0, D::Across);
    // Holds exactly because the limit is a multiple of two. With an odd limit, a cut between
    // characters would leave one byte less.
    EXPECT_EQ(kept.size(), kMaxClueTextBytes);
    EXPECT_TRUE(IsValidUtf8(kept));
    EXPECT_EQ(read.Lost.size(), 1u) << LostMessage(read.Lost);
}

TEST(IpuzImport, FileNamesAndFilesOnDisk) {
    EXPECT_TRUE(IsIpuzFileName("a/b.ipuz"));
    EXPECT_TRUE(IsIpuzFileName("B.IPUZ"));
    // A bare extension has no name before it and does not count. Case is ignored, and in
    // "a.ipuz.crf" the last extension decides.
    EXPECT_FALSE(IsIpuzFileName(".ipuz"));
    EXPECT_FALSE(IsIpuzFileName("a.crf"));
    EXPECT_FALSE(IsIpuzFileName("a.ipuz.crf"));
    EXPECT_EQ(ReadIpuzFile("/nonexistent/x.ipuz").Read, TIpuzRead::CannotOpen);
    // This path is a directory. Opening one can succeed on some systems, so it has to be reported
    // as CannotOpen and not be parsed as an empty file.
    EXPECT_EQ(ReadIpuzFile(std::string(LEXI_TEST_DATA) + "/ipuz").Read, TIpuzRead::CannotOpen);
    const TIpuzImport read = ReadIpuzFile(std::string(LEXI_TEST_DATA) + "/ipuz/v1-plain.ipuz");
    EXPECT_EQ(read.Read, TIpuzRead::Loaded) << read.Reason;
}

}  // namespace

namespace {

// Files as Exet and Crossword Nexus write them (their documented fields, our own words): every
// detail and enumeration Lexigrid can show is kept, the rest named.
TEST(IpuzImport, OtherProgramsFilesKeepTheirDetailsAndEnumerationsAndNameTheRest) {
    // Each case lists everything expected from one fixture. The details are given in field order,
    // the clues by zero-based column and row, and the losses in the order they are reported.
    const struct {
        const char* file;
        TPuzzleDetails details;
        struct TPlace {
            int Col;
            int Row;
            D Direction;
        };
        std::vector<std::pair<TPlace, std::string>> clues;
        std::vector<std::string> lost;
    } cases[] = {
        {"exet-style.ipuz",
         {"Морской", "Анна Смирнова", "© 2027 А. Смирнова", "", "", "Все ответы связаны с морем.", {}},
         {{{0, 0, D::Across}, "Морской великан (3)"},
          {{0, 2, D::Across}, "Электрический (3)"},
          {{0, 0, D::Down}, "Домашний зверь (3)"},
          {{2, 0, D::Down}, "Ток без конца (3)"}},
         {"части определений (explanation): 1 (первое: Across 1)",
          "черты между клетками: 1 (первое: ряд 1, столбец 1)"}},
        {"nexus-style.ipuz",
         {"Лесной", "Пётр Лесов", "2027", "Газета «Лес»", "05.01.2027", "Для начинающих", {}},
         {{{0, 0, D::Across}, "Железный рычаг"},
          {{0, 2, D::Across}, "Плуг старины"},
          {{0, 0, D::Down}, "Рыжий зверь"},
          {{2, 0, D::Down}, "Зелёный покров"}},
         {"сведения о кроссворде (explanation): 1", "части определений (answer): 1 (первое: Across 1)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const TIpuzImport read = ParseIpuz(Fixture(c.file));
        ASSERT_EQ(read.Read, TIpuzRead::Loaded) << read.Reason;
        // Details are kept as written: the date "05.01.2027" is not brought into another form, and
        // fields the file lacks stay empty.
        EXPECT_EQ(read.Details, c.details);
        for (const auto& [place, text] : c.clues)
            EXPECT_EQ(ClueAt(read, place.Col, place.Row, place.Direction), text);
        EXPECT_EQ(read.Clues.All().size(), c.clues.size());
        // The same field name can be lost at two levels: "explanation" belongs to a clue in the
        // first file and to the whole crossword in the second, and the lines tell them apart.
        EXPECT_EQ(read.Lost, c.lost) << LostMessage(read.Lost);
    }
}

// Our export carries every detail, and reads back with them.
TEST(IpuzImport, OurExportCarriesTheDetailsBack) {
    const TGridCells grid = GridOf({"КОТ"});
    // The quotes in the author and the line feed in the notes need JSON escapes, so this fails if
    // either is written raw or read back differently.
    TPuzzleDetails details{"Кот", "Автор \"А\"", "© 2027", "Изд.", "2027-01-05", "Строка\nдругая", {}};
    // The title is passed on its own and again inside the details. The earlier export test passes
    // it without details and still gets it back as Details.Title.
    const TIpuzImport read = ParseIpuz(IpuzImage(grid, ViewPuzzle(grid, TClues()), details.Title, details));
    ASSERT_EQ(read.Read, TIpuzRead::Loaded) << read.Reason;
    EXPECT_EQ(read.Details, details);
    EXPECT_TRUE(read.Lost.empty()) << LostMessage(read.Lost);
}

}  // namespace
