// The command line's export mode, run as a user runs it: the built program, no display.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "puzzle/IpuzImport.h"
#include "puzzle/PuzzleFile.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToolRunHelpers.h"
#include "tests/puzzle/PuzzleGrid.h"

namespace {

using D = TSlotDirection;

TToolRun Lexigrid(const std::vector<std::string>& args) { return RunTool(LEXIGRID_PATH, args); }

// К О Т #
// И # О .
// Т Ь К .
std::string WriteSample(const TempDir& dir) {
    // Slots are numbered in reading order: 1 starts КОТ across and КИТ down, 2 ТОК down, 3 the О
    // of the second row across, 4 the two empty cells down, 5 the last row across. That makes six
    // slots, and the three clues below leave 3 and 5 across and 4 down empty. The tests count on
    // these numbers.
    const TGridCells grid = GridOf({"КОТ#", "И#О.", "ТЬК."});
    TClues clues;
    clues.SetText(grid, 0, 0, D::Across, "Мурлыка");
    clues.SetText(grid, 0, 0, D::Down, "Морской великан");
    clues.SetText(grid, 2, 0, D::Down, "Электрический");
    // The sample is given no title, so the exports take "осень" from the file name. The tests look
    // for it as the title.
    const std::string path = dir.file("осень.crf");
    WritePuzzleFile(path, grid, clues);
    return path;
}

// The shell's "command -v" exits with 0 when the tool is on the PATH; its output is thrown away so
// that it does not mix with the test log.
bool HasTool(const char* name) { return std::system((std::string("command -v ") + name + " >/dev/null").c_str()) == 0; }

TEST(ExportCommand, WritesEachFormatWithoutADisplay) {
    TempDir dir;
    const std::string crossword = WriteSample(dir);
    // Changes the environment of the test process itself and is not undone, so tests that run
    // later in the same process have no display either.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // The last name checks that the extension is recognised in capitals too.
    for (const char* name : {"a.pdf", "a.svg", "a.ipuz", "a.txt", "A.PDF"}) {
        const TToolRun run = Lexigrid({"--export", dir.file(name), crossword});
        EXPECT_EQ(run.status, 0) << name << ": " << run.err;
        EXPECT_TRUE(std::filesystem::file_size(dir.file(name)) > 0) << name;
    }
    // rfind from position 0 can match just at the start, so this is a "begins with" check: title,
    // blank line, then the grid with a space between cells and a dot for an empty one.
    EXPECT_EQ(ReadFileBytes(dir.file("a.txt")).rfind("осень\n\nК О Т #\nИ # О .\n", 0), 0u);
    EXPECT_NE(ReadFileBytes(dir.file("a.svg")).find("<svg"), std::string::npos);

    // Text that is not JSON gives an empty object here, so the checks below fail instead of
    // crashing.
    const QJsonObject ipuz = QJsonDocument::fromJson(QByteArray::fromStdString(ReadFileBytes(dir.file("a.ipuz")))).object();
    EXPECT_EQ(ipuz["title"].toString(), QString::fromUtf8("осень"));
    // The first row КОТ#: К starts number 1, О starts nothing and is 0, Т starts 2, and the block
    // stays "#".
    EXPECT_EQ(ipuz["puzzle"].toArray().at(0), QJsonArray({1, 0, 2, "#"}));
    EXPECT_EQ(ipuz["clues"].toObject()["Down"].toArray().at(1), QJsonArray({2, QString::fromUtf8("Электрический")}));
}

TEST(ExportCommand, PdfTextHoldsBothHeadingsEveryNumberAndTheClues) {
    if (!HasTool("pdftotext") || !HasTool("pdffonts"))
        GTEST_SKIP() << "poppler-utils is not installed";
    TempDir dir;
    const std::string crossword = WriteSample(dir);
    const TToolRun run = Lexigrid({"--export", dir.file("a.pdf"), crossword});
    ASSERT_EQ(run.status, 0);
    // The slots without a clue are counted on standard error and left out of the lists.
    EXPECT_NE(run.err.find("Пустых определений: 3 из 6 (по горизонтали: 3, 5; по вертикали: 4)"), std::string::npos)
        << run.err;
    // "-f 1 -l 1" keeps to the first page and "-" sends the text to standard output.
    const TToolRun text = RunTool("pdftotext", {"-f", "1", "-l", "1", dir.file("a.pdf"), "-"});
    ASSERT_EQ(text.status, 0) << text.err;
    for (const char* expected : {"По горизонтали", "По вертикали", "1. Мурлыка.", "1. Морской великан.",
                                 "Электрический."})
        EXPECT_NE(text.out.find(expected), std::string::npos) << expected << " in:\n" << text.out;
    // The dot is what marks a list entry: these numbers may stand in the grid without it, and no
    // clue of the sample holds a digit.
    for (const char* bare : {"3.", "4.", "5."})
        EXPECT_EQ(text.out.find(bare), std::string::npos) << bare << " in:\n" << text.out;
    // Two pages at least: the puzzle, then the answer with its letters.
    const TToolRun answer = RunTool("pdftotext", {"-f", "2", "-l", "2", dir.file("a.pdf"), "-"});
    // Ь is in the grid's ТЬК and in none of the clues, so finding it shows that the letters
    // themselves were printed.
    EXPECT_NE(answer.out.find("Ь"), std::string::npos) << answer.out;
    // pdffonts: a header, a rule, then one line per font with "yes" under "emb" when embedded.
    const TToolRun fonts = RunTool("pdffonts", {dir.file("a.pdf")});
    std::istringstream lines(fonts.out);
    std::string header, rule, line;
    std::getline(lines, header);
    std::getline(lines, rule);
    // The offset of the "emb" column, taken from the header so that it follows the tool's own
    // layout. The search includes the spaces around the word, hence the 1 added.
    const std::size_t emb = header.find(" emb ") + 1;
    int embedded = 0;
    while (std::getline(lines, line)) {
        EXPECT_EQ(line.substr(emb, 3), "yes") << line;
        ++embedded;
    }
    // With no font listed the loop would check nothing and pass, so at least one is required.
    EXPECT_GT(embedded, 0) << fonts.out;
}

// A clue wider than its column without a place to break (a long word, a web address) is
// broken at the edge: every letter reaches the page.
TEST(ExportCommand, PdfHoldsEveryLetterOfALongClueWithoutSpaces) {
    if (!HasTool("pdftotext"))
        GTEST_SKIP() << "poppler-utils is not installed";
    TempDir dir;
    std::string word;
    // Every tenth letter is я, so a letter doubled at a break spoils the pattern; in a row of
    // equal letters it would go unnoticed.
    for (int i = 0; i < 300; ++i)
        word += i % 10 == 9 ? "я" : "а";
    const TGridCells grid = GridOf({"КОТ"});
    TClues clues;
    ASSERT_TRUE(clues.SetText(grid, 0, 0, D::Across, word));
    ASSERT_TRUE(WritePuzzleFile(dir.file("long.crf"), grid, clues));
    ASSERT_EQ(Lexigrid({"--export", dir.file("long.pdf"), dir.file("long.crf")}).status, 0);
    const TToolRun text = RunTool("pdftotext", {"-f", "1", "-l", "1", dir.file("long.pdf"), "-"});
    ASSERT_EQ(text.status, 0) << text.err;
    std::string joined;
    // Drops line ends, spaces, page ends and hyphens, to undo the wrapping. Going byte by byte is
    // sound: in UTF-8 the bytes of a Cyrillic letter are all above the ASCII range, so none can
    // equal one of these characters.
    for (const char c : text.out)
        if (c != '\n' && c != ' ' && c != '\f' && c != '-')
            joined += c;
    EXPECT_NE(joined.find(word), std::string::npos) << text.out;
}

TEST(ExportCommand, RefusesBadInputWithItsExitCodeAndWritesNothing) {
    TempDir dir;
    const std::string crossword = WriteSample(dir);
    WriteFileBytes(dir.file("bad.crf"), "Lexi!1 not a crossword");
    struct TCase {
        const char* name;
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    // Status 1 stands for a crossword that could not be read, 2 for a command line that is
    // refused. The inputs of the last three cases are sound, so the refusal can come from the
    // arguments alone.
    const std::vector<TCase> cases = {
        {"damaged crossword", {"--export", dir.file("out.pdf"), dir.file("bad.crf")}, 1,
         "Это не файл кроссворда или файл испорчен."},
        {"missing crossword", {"--export", dir.file("out.txt"), dir.file("none.crf")}, 1, "Не могу открыть файл"},
        {"unknown format", {"--export", dir.file("out.doc"), crossword}, 2, "extension"},
        {"too few arguments", {"--export", dir.file("out.pdf")}, 2, "usage"},
        {"too many arguments", {"--export", dir.file("out.pdf"), crossword, crossword}, 2, "usage"},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        const TToolRun run = Lexigrid(test.args);
        EXPECT_EQ(run.status, test.status);
        EXPECT_NE(run.err.find(test.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
    // Comparing the whole folder also catches an output under another name or a temporary file
    // left behind.
    EXPECT_EQ(FolderEntryNames(dir.path()), (std::set<std::string>{"bad.crf", "осень.crf"}));
}

// An export never holds all of its source, so it never replaces it, nor a file not ours; a
// read-only file only with --force.
TEST(ExportCommand, NeverWritesOverItsSourceAFileNotOursOrAReadOnlyFileUnforced) {
    TempDir dir;
    const std::string crossword = WriteSample(dir);
    ASSERT_EQ(Lexigrid({"--export", dir.file("s.ipuz"), crossword}).status, 0);
    // A second name for the same file: the source must be recognised through the link, not by
    // comparing paths.
    std::filesystem::create_symlink(dir.file("s.ipuz"), dir.file("link.ipuz"));
    // The length 16 is given because the signature ends in a zero byte, at which a plain C string
    // would stop. With 84 more zeros the file is 100 bytes long.
    WriteFileBytes(dir.file("library.txt"), std::string("SQLite format 3\0", 16) + std::string(84, '\0'));
    WriteFileBytes(dir.file("ro.txt"), "old\n");
    ASSERT_EQ(::chmod(dir.file("ro.txt").c_str(), 0444), 0);
    // "untouched" is the file whose bytes must survive, which need not be the path written to: for
    // the link it is the link's target. The case "its own crossword" is one that succeeds: it
    // writes "осень.crf.txt" beside the source, and its empty message matches whatever is on
    // standard error.
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string untouched;
        int status;
        const char* message;
    } cases[] = {
        {"its own ipuz", {"--export", dir.file("s.ipuz"), dir.file("s.ipuz")}, dir.file("s.ipuz"), 2, "file being read"},
        {"its own ipuz by a link", {"--export", dir.file("link.ipuz"), dir.file("s.ipuz")}, dir.file("s.ipuz"), 2, "file being read"},
        {"its own crossword", {"--export", crossword + ".txt", crossword}, crossword, 0, ""},
        {"a database", {"--export", dir.file("library.txt"), crossword}, dir.file("library.txt"), 2, "not a file"},
        {"a read-only file", {"--export", dir.file("ro.txt"), crossword}, dir.file("ro.txt"), 3, "--force"},
        {"a forced export of its own source", {"--export", "--force", dir.file("s.ipuz"), dir.file("s.ipuz")}, dir.file("s.ipuz"), 2,
         "file being read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew for each case, before the run, so that the comparison shows what this run
        // alone did.
        const std::string before = ReadFileBytes(c.untouched);
        const TToolRun run = Lexigrid(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(ReadFileBytes(c.untouched), before);
    }
    // Comes after the loop because it replaces the contents of ro.txt, which the unforced case
    // needs to find unchanged.
    const TToolRun forced = Lexigrid({"--export", "--force", dir.file("ro.txt"), crossword});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_NE(ReadFileBytes(dir.file("ro.txt")).find("Мурлыка"), std::string::npos);
    const TToolRun unknown = Lexigrid({"--export", dir.file("out.doc"), crossword});
    EXPECT_NE(unknown.err.find(".html"), std::string::npos) << unknown.err;
}

TEST(ExportCommand, ADamagedClueSectionIsReportedAndTheGridExported) {
    TempDir dir;
    std::string bytes = ReadFileBytes(WriteSample(dir));
    // Two bytes off the end damage the clues but leave the grid readable, so the export goes on
    // with status 0 and a message.
    bytes.resize(bytes.size() - 2);
    WriteFileBytes(dir.file("cut.crf"), bytes);
    const TToolRun run = Lexigrid({"--export", dir.file("cut.txt"), dir.file("cut.crf")});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find(kDamagedCluesMessage), std::string::npos) << run.err;
    const std::string text = ReadFileBytes(dir.file("cut.txt"));
    EXPECT_NE(text.find("К О Т #"), std::string::npos) << text;
    // The clues are dropped as a whole: the text lacks even the first one, though just two bytes
    // were cut.
    EXPECT_EQ(text.find("Мурлыка"), std::string::npos) << text;
}

TEST(ExportCommand, AnIpuzFileExportsLikeTheCrosswordItWasWrittenFrom) {
    TempDir dir;
    const std::string crossword = WriteSample(dir);
    // The ipuz keeps the base name of the crossword, so that both exports below carry the same
    // title and can be compared byte for byte.
    ASSERT_EQ(Lexigrid({"--export", dir.file("осень.ipuz"), crossword}).status, 0);
    ASSERT_EQ(Lexigrid({"--export", dir.file("from-crf.txt"), crossword}).status, 0);
    const TToolRun run = Lexigrid({"--export", dir.file("from-ipuz.txt"), dir.file("осень.ipuz")});
    EXPECT_EQ(run.status, 0) << run.err;
    // Looks for the opening of the message about lost content, whatever it would list; "x" just
    // fills the list. This counts on the first 40 bytes not depending on that list. A cut in the
    // middle of a two-byte letter does no harm to a search by bytes.
    EXPECT_EQ(run.err.find(LostMessage({"x"}).substr(0, 40)), std::string::npos) << "nothing was lost on the way: " << run.err;
    EXPECT_EQ(ReadFileBytes(dir.file("from-ipuz.txt")), ReadFileBytes(dir.file("from-crf.txt")));

    const TToolRun html = Lexigrid({"--export", dir.file("page.html"), dir.file("осень.ipuz")});
    EXPECT_EQ(html.status, 0) << html.err;
    const std::string page = ReadFileBytes(dir.file("page.html"));
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(page.find("<title>осень</title>"), std::string::npos);
    EXPECT_NE(page.find("Электрический"), std::string::npos);

    // What the crossword cannot hold is named, and the rest exported.
    const TToolRun lossy = Lexigrid({"--export", dir.file("v2.txt"), std::string(LEXI_TEST_DATA) + "/ipuz/v2-objects.ipuz"});
    // Content that had to be left out is reported but is no failure, so the status stays 0.
    EXPECT_EQ(lossy.status, 0) << lossy.err;
    EXPECT_NE(lossy.err.find("латинские буквы"), std::string::npos) << lossy.err;
    const TToolRun refused = Lexigrid({"--export", dir.file("wide.txt"), std::string(LEXI_TEST_DATA) + "/ipuz/wide.ipuz"});
    // A grid over the size limit is refused like a damaged crossword, with status 1, and no output
    // file is created.
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("больше наибольшей"), std::string::npos) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("wide.txt")));
}

}  // namespace
