// The clue collection: the lines it refuses and why, the order and the look-up, and the
// collection the program ships read without a single refused line.
#include <gtest/gtest.h>

#include "clues/ClueCollection.h"
#include "tests/puzzle/PuzzleGrid.h"

namespace {

// Reads the line as a whole list of its own and returns the first reason given against it, or an
// empty string when the line was taken.
std::string ProblemOf(const std::string& line) {
    std::vector<TCollectionProblem> problems;
    const TClueCollection collection = TClueCollection::Read(line + "\n", &problems);
    // Holds for every case at once: a line is either kept or reported, so a line dropped without a
    // reason fails here, and so does one both kept and reported.
    EXPECT_EQ(collection.Lines().empty(), !problems.empty()) << line;
    return problems.empty() ? std::string() : problems.front().Reason;
}

TEST(ClueCollection, RefusesALineThatCannotBePrintedAsItStands) {
    // A reason is a fragment to look for in the message, not its full text. An empty one means the
    // line must be accepted.
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"ЛИПА\tДерево с душистыми цветками\tДерево", ""},
        {"ЛИПА\tДерево с душистыми цветками\tДерево\t70", ""},
        {"ЛИПА\tДерево с душистыми цветками", "нужно три поля"},
        {"ЛИПА\tДерево\tДерево\t70\tлишнее", "нужно три поля"},
        {"липа\tДерево\tДерево", "слово не из"},
        {"Л\tБуква\tБуква", "слово не из"},
        {"LIPA\tДерево\tДерево", "слово не из"},
        {"ЛИПА\t\tДерево", "пустое определение"},
        {"ЛИПА\tдерево\tДерево", "начинается не с заглавной"},
        {"ЛИПА\tДерево с цветками.\tДерево", "кончается точкой"},
        {"ЛИПА\tДерево,\tДерево", "кончается пробелом или запятой"},
        {"ЛИПА\tДерево; цветок\tДерево", "точка с запятой"},
        {"ЛИПА\tДерево \"Ж\"\tДерево", "прямые кавычки"},
        {"БЕСЦЕНОК\tЗа ... (очень дёшево)\tЗа ...", "скобка"},
        {"ЛИПА\tДерево из «Сада\tДерево", "кавычки не закрыты"},
        {"ЛИПА\tДерево\tДерево с душистыми цветками", "длиннее 24"},
        {"ЛИПА\tДерево с очень душистыми цветками, из которых заваривают целебный чай\tДерево", "длиннее 60"},
        {"ЛЕС\tЛес, бор\tБор", "называет ответ"},
        {"ОБЛОМОВ\tГерой романа «Обломов»\tГерой Гончарова", "называет ответ"},
        {"ГЕРОЙ\tГероический человек\tСмельчак", "называет ответ"},
        {"ЛИПА\tДерево\tЛипа сердцевидная", "называет ответ"},
        {"ЁЖ\tЁжик в тумане\tЗверь", "называет ответ"},
        {"ЛИПА\tДерево ☃\tДерево", "вне Windows-1251"},
        {"ЛИПА\tДерево\tДерево\t0", "известность"},
        {"ЛИПА\tДерево\tДерево\t101", "известность"},
        {"ЛИПА\tДерево\tДерево\t7x", "известность"},
        {"ЛИПА\tДерево\tДерево\t", "известность"},
        {"ЛИПА\tДерево\tРус. дер.", ""},  // a short clue may end in an abbreviation
        {"ВРАТА\tЦарские ...\tЦарские ...", ""},  // a fill-in clue ends in its gap
    };
    for (const auto& c : cases) {
        const std::string problem = ProblemOf(c.line);
        // The accepted lines need a comparison of their own: an empty fragment is found in any
        // string, so the search below would pass whatever the problem was.
        if (*c.reason == '\0')
            EXPECT_EQ(problem, "") << c.line;
        else
            EXPECT_NE(problem.find(c.reason), std::string::npos) << c.line << ": " << problem;
    }
}

TEST(ClueCollection, KeepsOrderAndAtMostTwoLinesAnAnswer) {
    std::vector<TCollectionProblem> problems;
    const TClueCollection collection = TClueCollection::Read(
        "# a comment\n\nАИСТ\tПерелётная птица\tПтица\r\nЁЖ\tКолючий зверёк\tЗверёк\n"
        "ЕЖ\tМорской обитатель с иглами\tОбитатель\nЕЖ\tПротивотанковое заграждение\tЗаграждение\n"
        "ДУБ\tМогучее дерево\tДерево\nКОТ\tДомашний мурлыка\tМурлыка\n\xff\n",
        &problems);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].Line, 6u);  // a third line of ЁЖ and ЕЖ
    EXPECT_EQ(problems[1].Line, 7u);  // ДУБ after ЕЖ
    EXPECT_NE(problems[1].Reason.find("ДУБ после ЕЖ"), std::string::npos);
    EXPECT_EQ(problems[2].Line, 9u);
    // АИСТ, ЁЖ, the first ЕЖ and КОТ remain: a refused line does not stop the reading of those
    // after it.
    ASSERT_EQ(collection.Lines().size(), 4u);
    ASSERT_EQ(collection.Find(W("ЕЖ")).size(), 2u);
    // Look-up ignores case and treats Ё and Е as one letter, so either spelling finds both lines,
    // in the order they were read.
    EXPECT_EQ(collection.Find(W("ёж")).front().Clue, "Колючий зверёк");
    // The entry found keeps the spelling of its own line, not that of the word asked for.
    EXPECT_EQ(collection.Find(W("ЁЖ"))[1].Answer, W("ЕЖ"));
    EXPECT_TRUE(collection.Holds(W("кот")));
    EXPECT_FALSE(collection.Holds(W("КИТ")));
    EXPECT_FALSE(collection.Holds(""));
}

TEST(ClueCollection, ALayoutReadingTakesWhatOnlyTheClueRulesRefuse) {
    // Only the first line is well formed, and its clue names the answer. The other two break rules
    // that both readings apply, so the full reading at the end keeps nothing.
    const std::string text = "ЛЕС\tЛес, бор\tБор\nлипа\tДерево\tДерево\nМИР\t\tПокой\n";
    std::vector<TCollectionProblem> problems;
    const TClueCollection layout = TClueCollection::Read(text, &problems, TCollectionRules::Layout);
    ASSERT_EQ(layout.Lines().size(), 1u);  // the answer in its clue passes the layout
    EXPECT_EQ(layout.Lines()[0].Clue, "Лес, бор");
    ASSERT_EQ(problems.size(), 2u);  // a small-letter answer, an empty clue
    EXPECT_TRUE(TClueCollection::Read(text).Lines().empty());
}

TEST(ClueCollection, TheShippedCollectionHasNoRefusedLine) {
    std::vector<TCollectionProblem> problems;
    const TClueCollection read = TClueCollection::Read(ShippedClueCollectionText(), &problems);
    // Each refused line is a failure of its own, so one run lists them all by number.
    for (const TCollectionProblem& problem : problems)
        ADD_FAILURE() << "lexicon/data/clue-collection.txt:" << problem.Line << ": " << problem.Reason;
    EXPECT_EQ(read.Lines().size(), ShippedClueCollection().Lines().size());
    // An empty text would give no problems and equal sizes, and so pass the checks above.
    EXPECT_FALSE(read.Lines().empty());
}

}  // namespace
