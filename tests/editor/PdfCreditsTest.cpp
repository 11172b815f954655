// The PDF names its puzzle and author: the document's title is the puzzle's title, and the
// author from the settings stands in its metadata and under the title on the page.
#include <gtest/gtest.h>

#include "printing/PuzzleExport.h"
#include "puzzle/Clues.h"
#include "tests/support/Cp1251Literal.h"

namespace {

TGridCells Small() {
    TGridCells cells(3, 1);
    for (int c = 0; c < 3; ++c)
        cells.SetCell(c, 0, W("К"));
    return cells;
}

TEST(PdfCredits, TitleAndAuthorAreTheDocumentsWithXmlMarksEscaped) {
    const std::string pdf =
        ExportImage(TExportFormat::Pdf, Small(), TClues{}, QStringLiteral("Кот & пёс"), QStringLiteral("Иван <Петров>"));
    EXPECT_NE(pdf.find("<dc:creator>"), std::string::npos);
    EXPECT_NE(pdf.find("Иван &lt;Петров&gt;"), std::string::npos);
    EXPECT_NE(pdf.find("Кот &amp; пёс"), std::string::npos);
}

TEST(PdfCredits, WithoutAnAuthorNoneIsNamed) {
    const std::string pdf = ExportImage(TExportFormat::Pdf, Small(), TClues{}, QStringLiteral("Кот"));
    EXPECT_EQ(pdf.find("<dc:creator>"), std::string::npos);
    EXPECT_NE(pdf.find("Кот"), std::string::npos);
}

}  // namespace
