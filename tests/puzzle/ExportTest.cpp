/*
 * Checks the ipuz and plain text writers on a small crossword that mixes letters, a block and
 * empty cells. A test builds a grid and its clues, has ViewPuzzle join them, and hands the result
 * with a title to IpuzImage or TextImage. The ipuz image is parsed back with Qt's JSON reader, so
 * its layout may change freely, while the text image is compared byte for byte.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "puzzle/IpuzExport.h"
#include "puzzle/TextExport.h"
#include "tests/puzzle/PuzzleGrid.h"

namespace {

using D = TSlotDirection;

// К О Т
// И # .
// Т . .
TGridCells Sample() { return GridOf({"КОТ", "И#.", "Т.."}); }

TClues SampleClues(const TGridCells& grid) {
    TClues clues;
    clues.SetText(grid, 0, 0, D::Across, "Домашнее животное");
    clues.SetText(grid, 0, 0, D::Down, "Морской \"великан\"");
    // A clue without a cell is kept at column and row -1. Assign takes a whole list, so the two
    // clues set above are copied into it first.
    clues.Assign([&] {
        std::vector<TClue> all = clues.All();
        all.push_back({-1, -1, D::Across, "Без клетки"});
        return all;
    }());
    return clues;
}

QJsonArray Row(std::initializer_list<QJsonValue> values) { return QJsonArray(values); }

TEST(IpuzExport, ReadsBackAsACrosswordWithNumbersBlocksSolutionAndClues) {
    const TGridCells grid = Sample();
    const TClues clues = SampleClues(grid);
    const std::string ipuz = IpuzImage(grid, ViewPuzzle(grid, clues), "Кот");
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(ipuz), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << ipuz;
    const QJsonObject root = doc.object();
    EXPECT_EQ(root["version"].toString(), "http://ipuz.org/v2");
    EXPECT_EQ(root["kind"].toArray().at(0).toString(), "http://ipuz.org/crossword#1");
    EXPECT_EQ(root["title"].toString(), QString::fromUtf8("Кот"));
    EXPECT_EQ(root["dimensions"].toObject()["width"].toInt(), 3);
    EXPECT_EQ(root["dimensions"].toObject()["height"].toInt(), 3);
    const QJsonArray puzzle = root["puzzle"].toArray();
    // Cells that start no word are 0. Only the top left, top right and bottom left cells start
    // one, so they get 1, 2 and 3.
    EXPECT_EQ(puzzle, QJsonArray({Row({1, 0, 2}), Row({0, "#", 0}), Row({3, 0, 0})}));
    const QJsonArray solution = root["solution"].toArray();
    EXPECT_EQ(solution, QJsonArray({Row({QString::fromUtf8("К"), QString::fromUtf8("О"), QString::fromUtf8("Т")}),
                                    Row({QString::fromUtf8("И"), "#", QJsonValue::Null}),
                                    Row({QString::fromUtf8("Т"), QJsonValue::Null, QJsonValue::Null})}));
    const QJsonObject cluesJson = root["clues"].toObject();
    // Word 3 has no clue but is still listed, with an empty text. The arrays are compared whole,
    // so the clue without a cell must be in neither.
    EXPECT_EQ(cluesJson["Across"].toArray(),
              QJsonArray({Row({1, QString::fromUtf8("Домашнее животное")}), Row({3, ""})}));
    EXPECT_EQ(cluesJson["Down"].toArray(),
              QJsonArray({Row({1, QString::fromUtf8("Морской \"великан\"")}), Row({2, ""})}));
}

TEST(IpuzExport, JsonStringsEscapeQuotesBackslashesAndControls) {
    // The length 4 is passed because the text begins with a zero byte, where a plain C string
    // would end. 0x7F is escaped too, while ё stays as UTF-8.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "\"plain\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {std::string("\x00\n\x1F\x7F", 4), "\"\\u0000\\u000a\\u001f\\u007f\""},
        {"ё", "\"ё\""},
    };
    for (const auto& [text, json] : cases)
        EXPECT_EQ(JsonString(text), json);
}

// Control characters never reach the text raw: in a clue or the title each is a blank, a
// cell holding one shows "?", so every grid row stays one line of as many cells as the grid.
TEST(TextExport, ControlCharactersAreNotWrittenRaw) {
    TGridCells grid = GridOf({"КОТ", "И#.", "Т.."});
    grid.SetCell(1, 0, std::string(1, '\0'));
    grid.SetCell(2, 0, "\n");
    TClues clues;
    // The literal holds a zero byte, so its length of 12 is given. The bytes C2 85 are one control
    // character, U+0085, and give one blank, not two; the literal is split before f because f
    // would be read as another hex digit.
    clues.SetText(grid, 0, 0, D::Down, std::string("a\0b\rc\x1B[31md\x7F", 12) + "e\xC2\x85" "f");
    clues.Assign([&] {
        std::vector<TClue> all = clues.All();
        all.push_back({-1, -1, D::Across, "x\ny"});
        return all;
    }());
    const std::string text = TextImage(grid, ViewPuzzle(grid, clues), "Ti\ttle\r");
    EXPECT_EQ(text,
              "Ti tle \n\n"
              "К ? ?\n"
              "И # .\n"
              "Т . .\n"
              "\nПо горизонтали\n"
              "1.\n"
              "3.\n"
              "\nПо вертикали\n"
              "1. a b c [31md e f\n"
              "2.\n"
              "\nБез места в сетке\n"
              "- x y\n");
}

TEST(TextExport, WritesTheGridThenBothListsThenTheUnplaced) {
    const TGridCells grid = Sample();
    const std::string text = TextImage(grid, ViewPuzzle(grid, SampleClues(grid)), "Кот");
    EXPECT_EQ(text,
              "Кот\n\n"
              "К О Т\n"
              "И # .\n"
              "Т . .\n"
              "\nПо горизонтали\n"
              "1. Домашнее животное\n"
              "3.\n"
              "\nПо вертикали\n"
              "1. Морской \"великан\"\n"
              "2.\n"
              "\nБез места в сетке\n"
              "- Без клетки\n");
}

}  // namespace
