/*
 * Checks the single web page that HtmlImage makes from a grid, its clues and a title. Page builds
 * it through ViewPuzzle, and PageData cuts out the JSON block that the page's script reads and
 * parses it with Qt. Most checks then compare JSON fields, while the title, the security policy
 * and the details are looked up in the page text itself. The page has to work without fetching
 * anything, so links and sources pointing elsewhere are searched for as well.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "puzzle/HtmlExport.h"
#include "tests/puzzle/PuzzleGrid.h"

namespace {

using D = TSlotDirection;

// The puzzle's data as the page's script reads it.
QJsonObject PageData(const std::string& page) {
    const std::string open = "<script type=\"application/json\" id=\"puzzle\">";
    const std::size_t from = page.find(open);
    // A function that returns a value cannot use the ASSERT macros, so a missing block is recorded
    // as a failure and the function runs on.
    EXPECT_NE(from, std::string::npos);
    const std::size_t start = from + open.size();
    // The data ends at the first closing script tag, as it does in a browser. A clue that put that
    // tag into the page unescaped would cut the JSON short and fail the parse.
    const std::string json = page.substr(start, page.find("</script>", start) - start);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return doc.object();
}

std::string Page(const TGridCells& grid, const TClues& clues, const std::string& title) {
    return HtmlImage(grid, ViewPuzzle(grid, clues), title);
}

TEST(HtmlExport, ThePageCarriesGridNumbersSlotsCluesAndNothingFromOutside) {
    const TGridCells grid = GridOf({"КОТ", "И#.", "Т.."});
    TClues clues;
    // The closing tag in this clue has to be escaped inside the JSON and still come back unchanged
    // once parsed.
    clues.SetText(grid, 0, 0, D::Across, "Мурлыка </script><b>");
    clues.SetText(grid, 0, 0, D::Down, "Морской \"великан\"");
    const std::string page = Page(grid, clues, "Кот & <пёс>");
    EXPECT_NE(page.find("<title>Кот &amp; &lt;пёс&gt;</title>"), std::string::npos);
    EXPECT_NE(page.find("Content-Security-Policy\" content=\"default-src 'none'"), std::string::npos);
    for (const char* outside : {"http:", "https:", " src=", " href=", "<link", "@import"})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;

    const QJsonObject data = PageData(page);
    EXPECT_EQ(data["cols"].toInt(), 3);
    EXPECT_EQ(data["rows"].toInt(), 3);
    const QJsonArray expectedCells = {"К", "О", "Т", "И", "#", "", "Т", "", ""};
    EXPECT_EQ(data["cells"].toArray(), expectedCells);
    // Cells run row by row, and 0 marks a cell without a number. Cell 0, 0 starts a word both
    // ways, column 2 starts one down, and the bottom row starts one across.
    EXPECT_EQ(data["numbers"].toArray(), QJsonArray({1, 0, 2, 0, 0, 0, 3, 0, 0}));
    const QJsonArray across = data["across"].toArray();
    ASSERT_EQ(across.size(), 2);
    EXPECT_EQ(across[0].toObject()["clue"].toString(), QString::fromUtf8("Мурлыка </script><b>"));
    // A slot without a clue is still sent, with an empty text, so the solver can fill it in.
    EXPECT_EQ(across[1].toObject(), (QJsonObject{{"n", 3}, {"c", 0}, {"r", 2}, {"len", 3}, {"clue", ""}}));
    const QJsonArray down = data["down"].toArray();
    ASSERT_EQ(down.size(), 2);
    EXPECT_EQ(down[1].toObject(), (QJsonObject{{"n", 2}, {"c", 2}, {"r", 0}, {"len", 3}, {"clue", ""}}));
}

TEST(HtmlExport, LatinKeysTypeTheLettersOfTheEditorsOwnMapping) {
    const QJsonObject keys = PageData(Page(GridOf({"АБ"}), TClues(), "x"))["keys"].toObject();
    int mapped = 0;
    // Walks the printable ASCII characters without the space.
    for (int code = 0x21; code < 0x7F; ++code) {
        const char key = static_cast<char>(code);
        const char letter = EngToRus(key);
        const QString name = QString(QChar(key));
        // A key belongs in the table when the editor's mapping changes it and the result is a
        // Russian letter. Other keys have to be absent, so that the page does not take them for
        // letters.
        if (letter != key && Rus.contains(letter)) {
            EXPECT_EQ(keys[name].toString().toStdString(), Cp1251ToUtf8(std::string(1, UpperCase(letter)))) << key;
            ++mapped;
        } else {
            EXPECT_FALSE(keys.contains(name)) << key;
        }
    }
    // Catches entries outside the range walked above, which the loop itself would not see.
    EXPECT_EQ(keys.size(), mapped);
    EXPECT_EQ(keys["q"].toString(), QString::fromUtf8("Й"));
    EXPECT_EQ(keys["Q"].toString(), QString::fromUtf8("Й"));
}

TEST(HtmlExport, EachPuzzleKeepsItsProgressUnderItsOwnName) {
    const TGridCells a = GridOf({"АБ"});
    // Same shape and numbering as the first grid with one letter changed, so the name has to
    // depend on the letters and not just on the layout.
    const TGridCells b = GridOf({"АВ"});
    TClues clued;
    clued.SetText(a, 0, 0, D::Across, "Другое");
    const QString storeA = PageData(Page(a, TClues(), "x"))["store"].toString();
    EXPECT_TRUE(storeA.startsWith("lexigrid-"));
    EXPECT_EQ(PageData(Page(a, TClues(), "x"))["store"].toString(), storeA);
    EXPECT_NE(PageData(Page(b, TClues(), "x"))["store"].toString(), storeA);
    EXPECT_NE(PageData(Page(a, clued, "x"))["store"].toString(), storeA);
    EXPECT_EQ(HtmlEscaped("a&b<c>\"d'e"), "a&amp;b&lt;c&gt;&quot;d&#39;e");
}

// The details head and foot the page, escaped; without them the page has neither line.
TEST(HtmlExport, TheDetailsStandAboveAndBelowTheGridEscaped) {
    const TGridCells grid = GridOf({"АБ"});
    // The second field becomes the byline, the third and fourth are joined by a dot in the footer,
    // and the line feed in the sixth turns into a line break.
    const TPuzzleDetails details{"Т", "Иван <Петров>", "© 2027", "Изд. & Ко", "", "Строка\nдругая", {}};
    const std::string page = HtmlImage(grid, ViewPuzzle(grid, TClues()), "Т", details);
    EXPECT_NE(page.find("<p id=\"byline\">Иван &lt;Петров&gt;</p>"), std::string::npos);
    EXPECT_NE(page.find("<div id=\"notes\"><p>Строка<br>другая</p></div>"), std::string::npos);
    EXPECT_NE(page.find("<footer>© 2027 · Изд. &amp; Ко</footer>"), std::string::npos);
    const std::string bare = HtmlImage(grid, ViewPuzzle(grid, TClues()), "Т");
    for (const char* part : {"id=\"byline\"", "id=\"notes\"", "<footer>"})
        EXPECT_EQ(bare.find(part), std::string::npos) << part;
}

}  // namespace
