// The сканворд in ipuz: saved, reopened, exported and imported back it is the same puzzle; the
// file is an arrowword as other readers see it; another program's arrowword gets its arrows
// from the grid; and what cannot be kept is named.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

#include "basics/CellKinds.h"
#include "puzzle/CrosswordDocument.h"
#include "puzzle/IpuzImport.h"
#include "puzzle/ScanwordIpuz.h"
#include "tests/puzzle/PuzzleGrid.h"
#include "tests/support/TempDir.h"

namespace {

using A = TScanArrow;

// Compares the sizes before any cell, so the loops never ask b for a place outside its grid.
bool SameCells(const TGridCells& a, const TGridCells& b) {
    if (a.ColCount() != b.ColCount() || a.RowCount() != b.RowCount())
        return false;
    for (int r = 0; r < a.RowCount(); ++r)
        for (int c = 0; c < a.ColCount(); ++c)
            if (a.Cell(c, r) != b.Cell(c, r))
                return false;
    return true;
}

// Every kind of cell and clue:   P P a b c      P a picture (embedded), Q one referenced,
//                                 P P К О Т      a..f clue cells (b and d split, e empty),
//                                 d Л . Н А      "." a letter cell without its letter,
//                                 e О С А f      # (below) a stray block
//                                 Q # g . .
struct TSample {
    // Row 4 starts out with Я at (2,4); the constructor then turns that place into clue cell g.
    // The block at (1,4) is given neither a clue nor a picture, so it stays the stray one.
    TGridCells Cells = GridOf({"#####", "##КОТ", "#Л.НА", "#ОСА#", "##Я.."});
    TScanwordLayout Layout;
    TPuzzleDetails Details;

    TSample() {
        // The length 12 is spelled out because the bytes contain a zero: built from the bare
        // literal, the string would end after the first eight bytes, and the trip would not show
        // whether binary data survives.
        Layout.AddPicture(Cells, {0, 0, 2, 2, "кот.png", std::make_shared<const std::string>(std::string("\x89PNG\r\n\x1a\n\0\1\2\xff", 12))});
        // A null image pointer makes this a picture known by its name alone; the non-ASCII path
        // checks that such names survive too.
        Layout.AddPicture(Cells, {0, 4, 1, 1, "рисунки/пёс.jpg", nullptr});
        // The quotation marks here and the line break in the clue at (4,3) have to be escaped in
        // JSON and come back unchanged.
        Layout.SetClueCell(Cells, 2, 0, {{A::Down, "Жидкость \"в\" ручье"}});
        // The run down from (3,0) is О, Н, А and the unwritten cell (3,4), four cells, while the
        // recorded answer has three letters. The answer is data of its own and is kept as given,
        // not rebuilt from the grid.
        Layout.SetClueCell(Cells, 3, 0, {{A::Down, "Ед. сопротивления", W("ОНА")}, {A::RightThenDown, "Греч. буква"}});
        Layout.SetClueCell(Cells, 4, 0, {{A::Down, ""}});
        Layout.SetClueCell(Cells, 0, 2, {{A::Right, "Спутник Земли"}, {A::DownThenRight, "Насекомое"}});
        // A clue cell without clues is still a clue cell, distinct from the stray block, and has
        // to return as one.
        Layout.SetClueCell(Cells, 0, 3, {});
        Layout.SetClueCell(Cells, 4, 3, {{A::LeftThenDown, "Столица\nИталии"}, {A::UpThenRight, "?"}});
        Layout.SetClueCell(Cells, 2, 4, {{A::Right, "Два"}});
        Details.Title = "Сканворд № 7";
        Details.Author = "Иван Петров";
        Details.Date = "5 января 2027";
    }
};

TEST(ScanwordIpuz, SavedReopenedExportedAndImportedBackItIsTheSamePuzzle) {
    const TSample sample;
    TempDir dir;
    TCrosswordDocument saved;
    saved.NewScanword(sample.Cells, sample.Layout);
    {
        // The braces end the edit's life before the document is saved.
        TCrosswordEdit edit(saved);
        edit.SetDetails(sample.Details);
    }
    ASSERT_TRUE(saved.SaveAs(dir.file("s.crf")));
    TCrosswordDocument reopened;
    ASSERT_EQ(reopened.Load(dir.file("s.crf")).Grid, TCrosswordRead::Loaded);
    ASSERT_TRUE(reopened.IsScanword());

    // Exports what was read back from the disk, not the sample, so a loss in the crf step shows up
    // in the final comparison as well as one in the ipuz step.
    const std::string ipuz = ScanwordIpuzImage(reopened.Cells(), *reopened.Scanword(), reopened.Details().Title,
                                               reopened.Details());
    TIpuzImport read = ParseIpuz(ipuz);
    ASSERT_EQ(read.Read, TIpuzRead::Loaded) << read.Reason;
    EXPECT_TRUE(read.Lost.empty()) << LostMessage(read.Lost);
    ASSERT_TRUE(read.Scanword.has_value());
    TCrosswordDocument imported;
    // The parts are moved out of read, so its cells, layout and details must not be used after
    // this call; the checks below look at the imported document alone.
    imported.ImportScanword(std::move(read.Cells), std::move(*read.Scanword), "s.ipuz", std::move(read.Details));
    EXPECT_TRUE(SameCells(imported.Cells(), sample.Cells));
    EXPECT_EQ(*imported.Scanword(), sample.Layout);
    EXPECT_EQ(imported.Details(), sample.Details);
}

TEST(ScanwordIpuz, TheFileIsAnArrowwordWithItsCluesPlacedInBlocks) {
    const TSample sample;
    const QJsonObject ipuz =
        QJsonDocument::fromJson(QByteArray::fromStdString(ScanwordIpuzImage(sample.Cells, sample.Layout, "С"))).object();
    // Qt gives an empty object when the text does not parse, so bad JSON stops the test here
    // instead of failing every check below.
    ASSERT_FALSE(ipuz.isEmpty());
    EXPECT_EQ(ipuz["kind"].toArray(), QJsonArray({"http://ipuz.org/crossword/arrowword#1"}));
    EXPECT_EQ(ipuz["clueplacement"].toString(), "blocks");
    // The second row holds two cells of the picture and then К, О, Т: cells covered by a picture
    // are written as blocks, letter cells as 0.
    EXPECT_EQ(ipuz["puzzle"].toArray().at(1).toArray(), QJsonArray({"#", "#", 0, 0, 0}));
    // A letter cell still without its letter, (2,2), is a JSON null in the solution, which keeps
    // it apart from a block.
    EXPECT_EQ(ipuz["solution"].toArray().at(2).toArray(), QJsonArray({"#", QString::fromUtf8("Л"), QJsonValue(), QString::fromUtf8("Н"), QString::fromUtf8("А")}));
    const QJsonArray clues = ipuz["clues"].toObject()["Clues"].toArray();
    // In order: two clues of (0,2), none of (0,3), one each of (2,0) and (2,4), two of (3,0), one
    // of (4,0), two of (4,3), which makes nine. The sample set these cells in another order, so
    // the sorting comes from the layout.
    ASSERT_EQ(clues.size(), 9);
    // Clue cells column by column; places count from 1; the two clues of a split cell follow
    // each other, the upper first.
    EXPECT_EQ(clues.at(0).toObject()["location"].toArray(), QJsonArray({1, 3}));
    EXPECT_EQ(clues.at(4).toObject()["location"].toArray(), QJsonArray({4, 1}));
    EXPECT_EQ(clues.at(4).toObject()["answer"].toString(), QString::fromUtf8("ОНА"));
    EXPECT_FALSE(clues.at(5).toObject().contains("answer"));
    EXPECT_EQ(clues.at(5).toObject()["clue"].toString(), QString::fromUtf8("Греч. буква"));
    const QJsonObject extension = ipuz["lexigrid:scanword"].toObject();
    // Arrows match clues by index, so the two lists must have the same length and order; a reader
    // pairing them would otherwise give every later clue the wrong arrow.
    EXPECT_EQ(extension["arrows"].toArray().size(), clues.size());
    EXPECT_EQ(extension["arrows"].toArray().at(1).toString(), "down-right");
    EXPECT_EQ(extension["arrows"].toArray().at(5).toString(), "right-down");
    // The cell (0,3) has no clue and so cannot appear in the clue list; without this entry it
    // would come back as a plain block.
    EXPECT_EQ(extension["empty"].toArray(), QJsonArray({QJsonArray({1, 4})}));
    EXPECT_EQ(extension["pictures"].toArray().at(1).toObject()["location"].toArray(), QJsonArray({1, 5}));
    EXPECT_FALSE(extension["pictures"].toArray().at(1).toObject().contains("image"));  // referenced only
}

// Another program's arrowword: no extension, so each clue's arrow comes from the grid. Its
// grid (clues given as @CR, the clue cell's column and row, written in the file's count):
//   # # # #
//   # К О Т
//   # И Л Ь
std::string ForeignArrowword(const std::string& clues, int base) {
    // Writes a place in the count the case asks for: column 2, row 0 becomes [3,1] with base 1 and
    // [2,0] with base 0.
    const auto at = [&](int c, int r) { return "[" + std::to_string(c + base) + "," + std::to_string(r + base) + "]"; };
    std::string text = R"({"version":"http://ipuz.org/v2","kind":["http://ipuz.org/crossword/arrowword#1"],
        "dimensions":{"width":4,"height":3},"clueplacement":"blocks",
        "puzzle":[["#","#","#","#"],["#",0,0,0],["#",0,0,0]],
        "solution":[["#","#","#","#"],["#","К","О","Т"],["#","И","Л","Ь"]],
        "clues":{)" + clues + "}}";
    // Replaces the three characters of every @CR mark, so columns and rows must be single digits
    // and clue texts must not contain "@". The inserted place has no "@" in it, so searching again
    // from the start comes to an end.
    for (std::size_t p = text.find("@"); p != std::string::npos; p = text.find("@")) {
        const int c = text[p + 1] - '0';
        const int r = text[p + 2] - '0';
        text.replace(p, 3, at(c, r));
    }
    return text;
}

// The reader has to choose arrows by looking at which neighbours of the clue cell begin a run. For
// the split cell (1,0), the cell to its right is a block, so the first clue goes down to КИ and
// the second goes down and then right to КОТ. A list named Down or Across narrows the choice:
// (0,1) in Down cannot take the straight arrow to КОТ and bends down to КИ instead.
TEST(ScanwordIpuz, AnotherProgramsArrowwordGetsItsArrowsFromTheGrid) {
    const struct {
        const char* Name;
        std::string Clues;
        // The file does not state its count; the reader has to find it from the places. A 0 cannot
        // occur in a count from 1, and [3,1] read from 0 would fall on the letter Т.
        int Base;
        // Parallel to Arrows by index. The order is by column and then row, whatever order the
        // file lists the clues in.
        std::vector<std::pair<int, int>> Cells;  // clue cells in the layout's order
        std::vector<std::vector<A>> Arrows;
    } cases[] = {
        {"one clue a cell, counted from 1",
         R"("Clues":[{"location":@20,"clue":"Ол"},{"location":@01,"clue":"Мурлыка"},{"location":@02,"clue":"Иль"},
                     {"location":@10,"clue":"Ки"}])",
         1, {{0, 1}, {0, 2}, {1, 0}, {2, 0}}, {{A::Right}, {A::Right}, {A::Down}, {A::Down}}},
        {"counted from 0", R"("Clues":[{"location":@01,"clue":"Мурлыка"}])", 0, {{0, 1}}, {{A::Right}}},
        {"a split cell: the second clue takes the next run",
         R"("Clues":[{"location":@10,"clue":"Ки"},{"location":@10,"clue":"Кот","answer":"кот"}])", 1, {{1, 0}},
         {{A::Down, A::DownThenRight}}},
        {"lists of one direction keep to it",
         R"("Down":[{"location":@01,"clue":"?"}],"Across":[{"location":@10,"clue":"Кот"}])", 1, {{0, 1}, {1, 0}},
         {{A::RightThenDown}, {A::DownThenRight}}},
    };
    for (const auto& c : cases) {
        const TIpuzImport read = ParseIpuz(ForeignArrowword(c.Clues, c.Base));
        ASSERT_EQ(read.Read, TIpuzRead::Loaded) << c.Name << ": " << read.Reason;
        ASSERT_TRUE(read.Scanword) << c.Name;
        const auto& cells = read.Scanword->ClueCells();
        ASSERT_EQ(cells.size(), c.Cells.size()) << c.Name;
        // The size was asserted above, so indexing the expected lists by k stays in range.
        for (std::size_t k = 0; k < cells.size(); ++k) {
            EXPECT_EQ(std::make_pair(cells[k].Col, cells[k].Row), c.Cells[k]) << c.Name;
            std::vector<A> arrows;
            for (const TScanClue& clue : cells[k].Clues)
                arrows.push_back(clue.Arrow);
            EXPECT_EQ(arrows, c.Arrows[k]) << c.Name << " cell " << k;
        }
        EXPECT_TRUE(read.Lost.empty()) << c.Name << ": " << LostMessage(read.Lost);
    }
}

// A part that cannot be kept does not fail the import: the puzzle still loads and the loss is
// reported. At (0,0) both neighbours are blocks, so no arrow finds a run; three clues are used
// there because a fourth would be reported as a different loss.
TEST(ScanwordIpuz, WhatCannotBeKeptIsNamed) {
    const struct {
        const char* Name;
        std::string Clues;
        std::string Extension;
        const char* Lost;
    } cases[] = {
        {"a clue without its cell", R"("Clues":[{"clue":"Кот"}])", "", "определения без клетки"},
        {"a clue outside the grid", R"("Clues":[{"location":[9,9],"clue":"Кот"}])", "", "определения вне сетки"},
        {"four clues in a cell",
         R"("Clues":[{"location":@01,"clue":"1"},{"location":@01,"clue":"2"},{"location":@01,"clue":"3"},{"location":@01,"clue":"4"}])",
         "", "определения сверх трёх"},
        {"an answer not in Russian letters", R"("Clues":[{"location":@01,"clue":"Cat","answer":"CAT"}])", "",
         "ответы не из русских букв"},
        {"a clue with no run to lead to", R"("Clues":[{"location":@00,"clue":"?"},{"location":@00,"clue":"?"},{"location":@00,"clue":"?"}])", "",
         "стрелки определений"},
        {"a damaged picture", R"("Clues":[])",
         R"(,"lexigrid:scanword":{"version":1,"pictures":[{"location":[1,1],"width":1,"height":1,"name":"p","image":"!!!"}]})",
         "картинки, испорченные"},
        {"a later version of ours", R"("Clues":[])", R"(,"lexigrid:scanword":{"version":2})", "неизвестная версия"},
    };
    for (const auto& c : cases) {
        std::string text = ForeignArrowword(c.Clues, 1);
        // The text ends in two braces, the first closing the clues. Inserting before the last one
        // makes the extension a member of the outer object, which is why it begins with a comma.
        text.insert(text.size() - 1, c.Extension);
        const TIpuzImport read = ParseIpuz(text);
        ASSERT_EQ(read.Read, TIpuzRead::Loaded) << c.Name << ": " << read.Reason;
        EXPECT_NE(LostMessage(read.Lost).find(c.Lost), std::string::npos) << c.Name << ": " << LostMessage(read.Lost);
    }
}

// The notes alone fill the crossword limit, so both files exceed it with everything around them,
// and the kind decides the outcome.
TEST(ScanwordIpuz, OnlyAnArrowwordMayBeLongerThanACrossword) {
    std::string longCrossword = R"({"version":"http://ipuz.org/v2","kind":["http://ipuz.org/crossword#1"],
        "dimensions":{"width":1,"height":1},"puzzle":[[0]],"notes":")" + std::string(kMaxIpuzFileBytes, 'x') + "\"}";
    EXPECT_EQ(ParseIpuz(longCrossword).Read, TIpuzRead::Refused);
    std::string longArrowword = ForeignArrowword(R"("Clues":[])", 1);
    // Goes before the last brace, so the notes become a member of the outer object.
    longArrowword.insert(longArrowword.size() - 1, R"(,"notes":")" + std::string(kMaxIpuzFileBytes, 'x') + "\"");
    EXPECT_EQ(ParseIpuz(longArrowword).Read, TIpuzRead::Loaded);
}

}  // namespace
