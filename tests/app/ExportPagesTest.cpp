// The pages `lexigrid --export` sets, read back by poppler's tools as an editor would check
// them: a 15x15 with 80 clues on one A4 page, the options for paper, size, columns and lines,
// the details in the PDF's metadata, the SVG drawing with its lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "puzzle/CrosswordDocument.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/PuzzleView.h"
#include "tests/puzzle/PuzzleGrid.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToolRunHelpers.h"

namespace {

// Runs the program with settings of its own: the page settings a user keeps in Lexigrid.ini
// must not change what these pages are.
TToolRun Lexigrid(const std::vector<std::string>& args) {
    // A new empty folder for each run. It is declared before the variable that points to it, so it
    // is destroyed after it and outlives the run.
    const TempDir config;
    const TScopedEnv home("XDG_CONFIG_HOME", config.path().c_str());
    return RunTool(LEXIGRID_PATH, args);
}

bool HasPoppler() { return std::system("command -v pdftotext >/dev/null && command -v pdfinfo >/dev/null") == 0; }

// 15 x 15 with 80 slots, every open cell a letter.
TGridCells Big() {
    // The pattern alone decides the slots and their numbers; the letters are filled in below.
    // Changing a "#" changes the count of 80 that the first test asserts.
    std::vector<std::string> rows = {
        "#.........#....", "..#...#........", "#...#..#...#...", "...#....#.....#", "....#....#.....",
        "...#...#.....#.", "#.#........#..#", "...#.......#...", "#..#........#.#", ".#.....#...#...",
        ".....#....#....", "#.....#....#...", "...#...#..#...#", "........#...#..", "....#.........#",
    };
    const std::string alphabet = "АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЭЮЯ";
    // The letters take two bytes each in UTF-8, so they are split into strings first; indexing the
    // alphabet by byte would cut them in half.
    const std::vector<std::string> letters = SplitUtf8(alphabet);
    std::size_t k = 0;
    for (std::string& row : rows) {
        std::string filled;
        // k moves on at open cells only, runs on from row to row and starts again after the 27
        // letters. The first row becomes "#АБВГДЕЖЗИ#КЛМН" and the second goes on with О and П.
        for (char ch : row)
            filled += ch == '#' ? std::string("#") : letters[k++ % letters.size()];
        row = filled;
    }
    return GridOf(rows);
}

// Every slot clued with a clue of a magazine's usual length.
TClues CluesFor(const TGridCells& grid, std::vector<std::string>& texts) {
    // Viewed with no clues, just to get the slots and their numbers.
    const TPuzzleView view = ViewPuzzle(grid, TClues());
    TClues clues;
    for (const auto* lines : {&view.Across, &view.Down})
        for (const TClueLine& line : *lines) {
            // Number and direction make each text unique, and the space after the number keeps
            // "Слово 1 " from being found inside "Слово 11 ". So a search for one clue cannot be
            // met by another.
            texts.push_back("Слово " + std::to_string(line.Number) +
                            (line.Slot.Direction == TSlotDirection::Across ? " поперёк" : " сверху") +
                            " для проверки вёрстки");
            clues.SetText(grid, line.Slot.Col, line.Slot.Row, line.Slot.Direction, texts.back());
        }
    return clues;
}

// The text of a page with line breaks and hyphens of wrapping taken out.
std::string Joined(const std::string& text) {
    // A phrase that wraps, such as "для" at the end of one line and "проверки" at the start of the
    // next, comes out as "для проверки". Runs of spaces are then reduced to one, so the tests can
    // search for whole sentences wherever the lines broke.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\f')
            out += ' ';
        else
            out += text[i];
    }
    return std::regex_replace(out, std::regex(" +"), " ");
}

std::string PageText(const std::string& pdf, int page) {
    return RunTool("pdftotext", {"-f", std::to_string(page), "-l", std::to_string(page), pdf, "-"}).out;
}

// Returns the whole line, field name included, or an empty string when there is none. The colon is
// part of the search, so "Pages" does not stop at "Page size:". On a last line without a line end
// the length is larger than what is left, and substr then takes the rest.
std::string Info(const std::string& pdf, const std::string& field) {
    const TToolRun info = RunTool("pdfinfo", {pdf});
    const std::size_t at = info.out.find(field + ":");
    return at == std::string::npos ? "" : info.out.substr(at, info.out.find('\n', at) - at);
}

TEST(ExportPages, AFifteenByFifteenWithEightyCluesSetsOnOneA4PageAtNinePoints) {
    if (!HasPoppler())
        GTEST_SKIP() << "poppler-utils is not installed";
    TempDir dir;
    const TGridCells grid = Big();
    std::vector<std::string> texts;
    const TClues clues = CluesFor(grid, texts);
    // Checks the premise of the test: a grid with fewer slots would fit the page more easily and
    // prove less.
    ASSERT_EQ(texts.size(), 80u);
    ASSERT_TRUE(WritePuzzleFile(dir.file("big.crf"), grid, clues));
    const TToolRun run = Lexigrid({"--export", "--paper", "A4", "--size", "9", "--columns", "2", dir.file("big.pdf"),
                                   dir.file("big.crf")});
    ASSERT_EQ(run.status, 0) << run.err;
    // The warning about empty clues must be absent, as each slot was given one.
    EXPECT_EQ(run.err.find("Пустых"), std::string::npos) << run.err;
    EXPECT_NE(Info(dir.file("big.pdf"), "Pages").find(" 2"), std::string::npos) << "the puzzle and the answer";
    EXPECT_NE(Info(dir.file("big.pdf"), "Page size").find("(A4)"), std::string::npos);
    const std::string first = Joined(PageText(dir.file("big.pdf"), 1));
    // Colon, space and number in a row show that the clues run on after their heading, as one
    // paragraph.
    EXPECT_NE(first.find("По горизонтали: 1."), std::string::npos) << first;
    EXPECT_NE(first.find("По вертикали: 1."), std::string::npos) << first;
    // All 80 clues have to be found on page 1, which is what shows that nothing spilled over to
    // the next page.
    for (const std::string& text : texts)
        EXPECT_NE(first.find(text), std::string::npos) << text << " on page 1:\n" << first;
    const std::string answer = Joined(PageText(dir.file("big.pdf"), 2));
    // The title "big" is the name of the crossword file, which has no details of its own.
    EXPECT_NE(answer.find("big: ответ"), std::string::npos) << answer;
    EXPECT_NE(answer.find("По горизонтали: 1. "), std::string::npos) << answer;
}

TEST(ExportPages, PaperColumnsAndLinesAreTheOptionsOwn) {
    if (!HasPoppler())
        GTEST_SKIP() << "poppler-utils is not installed";
    TempDir dir;
    const TGridCells grid = Big();
    std::vector<std::string> texts;
    ASSERT_TRUE(WritePuzzleFile(dir.file("big.crf"), grid, CluesFor(grid, texts)));
    // Paper given in millimetres is checked in points, 72 to the inch: 200 / 25.4 * 72 is 566.9
    // and 250 / 25.4 * 72 is 708.7, hence "567 x 709". With --lines the heading stands on its own
    // without a colon, unlike in the other cases.
    const struct {
        std::vector<std::string> options;
        const char* size;  // a part of pdfinfo's page size
        const char* text;  // a part of the first page's text
    } cases[] = {
        {{"--paper", "A5"}, "(A5)", "По горизонтали: 1. Слово 1"},
        {{"--paper", "200x250"}, "567 x 709", "По горизонтали: 1."},
        {{"--lines", "--columns", "1"}, "(A4)", "По горизонтали 1. Слово 1 поперёк для проверки вёрстки"},
        {{"--font", "DejaVu Serif", "--size", "11", "--cell", "6"}, "(A4)", "По вертикали: 1."},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--export"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(dir.file("out.pdf"));
        args.push_back(dir.file("big.crf"));
        SCOPED_TRACE(args[1] + " " + args[2]);
        const TToolRun run = Lexigrid(args);
        // Each case writes the same out.pdf, so a failed run must end the test here; otherwise the
        // page of the case before would be read as this one's.
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(Info(dir.file("out.pdf"), "Page size").find(c.size), std::string::npos)
            << Info(dir.file("out.pdf"), "Page size");
        const std::string first = Joined(PageText(dir.file("out.pdf"), 1));
        EXPECT_NE(first.find(c.text), std::string::npos) << first;
    }
}

TEST(ExportPages, BadOptionsAreRefusedWithTheirReason) {
    TempDir dir;
    // A sound crossword, so that the option is the one thing left to refuse.
    ASSERT_TRUE(WritePuzzleFile(dir.file("a.crf"), GridOf({"КОТ"}), TClues()));
    // Some values have the right form and fail on their range: "10x2000" is a width and height,
    // "0.5" a number. The last case has no value at all.
    const struct {
        std::vector<std::string> options;
        const char* reason;
    } cases[] = {
        {{"--paper", "A3"}, "--paper is A4, A5 or WIDTHxHEIGHT"},
        {{"--paper", "10x2000"}, "--paper is"},
        {{"--cell", "0.5"}, "--cell is auto or millimetres"},
        {{"--size", "nine"}, "--size is points"},
        {{"--columns", "3"}, "--columns is 1 or 2"},
        {{"--svg", "all"}, "--svg is clues, grid or filled"},
        {{"--font", " "}, "--font needs"},
        {{"--bold"}, "unknown option --bold"},
        {{"--size"}, "--size needs a value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.front());
        std::vector<std::string> args = {"--export"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        // The lone --size must stay the last argument: with the files added, out.pdf would be
        // taken as its value. --bold is a single word too, but gets the files, so that it is
        // refused for being unknown and not for missing arguments.
        if (c.options.size() > 1 || c.options.front() == "--bold") {
            args.push_back(dir.file("out.pdf"));
            args.push_back(dir.file("a.crf"));
        }
        const TToolRun run = Lexigrid(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
    // Checked once after the loop, as the cases share one output name and none of them may create
    // it.
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.pdf")));
}

// The details stand on the page, in the PDF's metadata, the web page, the ipuz and the SVG.
TEST(ExportPages, TheDetailsGoIntoEveryFormat) {
    TempDir dir;
    TCrosswordDocument document;
    document.New(GridOf({"КОТ", "#.#"}));
    {
        // The inner block ends the edit before SaveAs, so the document is saved with no edit still
        // open.
        TCrosswordEdit edit(document);
        edit.SetClue(0, 0, TSlotDirection::Across, "Мурлыка");
        edit.SetDetails({"Лукоморье", "Иван Петров", "© 2027 Иван Петров", "Досуг", "5 января 2027", "Для всех", {}});
    }
    // The file name differs from the title, so a title found in an export must come from the
    // details and not from the path.
    ASSERT_TRUE(document.SaveAs(dir.file("lukomorie.crf")));
    for (const char* name : {"a.pdf", "a.html", "a.ipuz", "a.svg"})
        ASSERT_EQ(Lexigrid({"--export", dir.file(name), dir.file("lukomorie.crf")}).status, 0) << name;
    const std::string html = ReadFileBytes(dir.file("a.html"));
    EXPECT_NE(html.find("<title>Лукоморье</title>"), std::string::npos);
    EXPECT_NE(html.find("Иван Петров · 5 января 2027"), std::string::npos);
    EXPECT_NE(html.find("<footer>© 2027 Иван Петров · Досуг</footer>"), std::string::npos);
    const std::string ipuz = ReadFileBytes(dir.file("a.ipuz"));
    for (const char* field : {"\"title\": \"Лукоморье\"", "\"author\": \"Иван Петров\"", "\"publisher\": \"Досуг\"",
                              "\"copyright\": \"© 2027 Иван Петров\"", "\"notes\": \"Для всех\""})
        EXPECT_NE(ipuz.find(field), std::string::npos) << field;
    const std::string svg = ReadFileBytes(dir.file("a.svg"));
    EXPECT_NE(svg.find("<title>Лукоморье</title>"), std::string::npos) << svg.substr(0, 600);
    EXPECT_NE(svg.find("Автор: Иван Петров"), std::string::npos);
    // The skip stands here and not at the top so that the web page, ipuz and SVG are checked even
    // without poppler.
    if (!HasPoppler())
        GTEST_SKIP() << "poppler-utils is not installed";
    const std::string page = Joined(PageText(dir.file("a.pdf"), 1));
    for (const char* text : {"Лукоморье", "Иван Петров · 5 января 2027", "Для всех", "© 2027 Иван Петров · Досуг",
                             "По горизонтали: 1. Мурлыка."})
        EXPECT_NE(page.find(text), std::string::npos) << text << " in " << page;
    EXPECT_NE(Info(dir.file("a.pdf"), "Title").find("Лукоморье"), std::string::npos);
    // The details are kept in two places in a PDF: pdfinfo's plain listing gave the title above,
    // and -meta prints the XMP packet, where the author is an item of an ordered list.
    const std::string meta = RunTool("pdfinfo", {"-meta", dir.file("a.pdf")}).out;
    for (const char* text : {"<dc:creator><rdf:Seq><rdf:li>Иван Петров</rdf:li>", "<dc:rights>", "Досуг", "Для всех"})
        EXPECT_NE(meta.find(text), std::string::npos) << text << " in " << meta;
}

}  // namespace
