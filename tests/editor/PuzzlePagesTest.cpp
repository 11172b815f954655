// The pages' settings and painting: the settings brought into bounds and kept in Lexigrid.ini,
// the grid's outer border painted whole inside its area (the SVG's was half cut off).
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "services/PageOptions.h"
#include "platform/IniFile.h"
#include "printing/PuzzlePainter.h"
#include "puzzle/Numbering.h"
#include "search/core/DictionaryFolders.h"
#include "tests/support/ConfigHome.h"

namespace {

// Dark pixels in a run from `from` in steps of `step` along the middle of the first cell.
int DarkRun(const QImage& image, QPoint from, QPoint step) {
    int run = 0;
    // The bounds test stands before the pixel read, so a run that reaches the far edge ends there
    // instead of reading outside the image. An antialiased fringe lighter than mid-grey also ends
    // the run and isn't counted.
    for (QPoint at = from; image.rect().contains(at) && qGray(image.pixel(at)) < 128; at += step)
        ++run;
    return run;
}

TEST(PuzzlePages, TheGridsOuterBorderLiesWholeInsideItsArea) {
    constexpr int kSide = 200;  // a line of 6 pixels
    const TGridCells cells(2, 2);
    const QSize size(kSide * 2, kSide * 2);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read below.
        QPainter painter(&image);
        PaintPuzzleGrid(painter, QRectF(QPointF(0, 0), QSizeF(size)), cells, NumberGrid(cells), false);
    }
    // 200 * 3 / 100 gives 6, and each check asks for at least 5, which leaves one pixel for a
    // softened edge. A border centred on the area's edge would show only about 3 pixels inside and
    // fail.
    const int line = kSide * 3 / 100;
    // Pixel 100 lies halfway along the first cell, well away from the line between the two cells
    // at 200, which would make the run far too long.
    const int middle = kSide / 2;
    EXPECT_GE(DarkRun(image, {0, middle}, {1, 0}), line - 1) << "left";
    // The scan starts at 399, the last column of a 400-pixel image; starting at the width itself
    // would be outside and give a run of 0.
    EXPECT_GE(DarkRun(image, {size.width() - 1, middle}, {-1, 0}), line - 1) << "right";
    EXPECT_GE(DarkRun(image, {middle, 0}, {0, 1}), line - 1) << "top";
    EXPECT_GE(DarkRun(image, {middle, size.height() - 1}, {0, -1}), line - 1) << "bottom";
}

TEST(PuzzlePages, SettingsAreBroughtIntoBoundsAndPapersNamed) {
    TPageSettings wild;
    wild.WidthMm = 5;
    wild.HeightMm = 1e9;
    wild.CellMm = 400;
    wild.FontPoints = -3;
    wild.Columns = 7;
    // A font name of nothing but spaces counts as no name, so the default font is expected back.
    wild.Font = "   ";
    const TPageSettings bounded = BoundedSettings(wild);
    EXPECT_EQ(bounded.WidthMm, kMinPaperMm);
    EXPECT_EQ(bounded.HeightMm, kMaxPaperMm);
    EXPECT_EQ(bounded.CellMm, kMaxCellMm);
    EXPECT_EQ(bounded.FontPoints, kMinFontPoints);
    EXPECT_EQ(bounded.Columns, 2);
    EXPECT_EQ(bounded.Font, TPageSettings().Font);

    // Names and the x are taken in either case, and a comma serves as the decimal sign. Refused
    // are an unlisted name, a well-formed size out of bounds, a missing number and an exponent.
    const struct {
        const char* text;
        bool ok;
        double width;
        double height;
    } papers[] = {
        {"A4", true, 210, 297}, {"a5", true, 148, 210}, {"148x210", true, 148, 210}, {"200,5X250", true, 200.5, 250},
        {"A3", false, 0, 0},    {"50x50", false, 0, 0},  {"x", false, 0, 0},          {"1e3x200", false, 0, 0},
    };
    for (const auto& paper : papers) {
        SCOPED_TRACE(paper.text);
        const auto settings = WithPaper(TPageSettings(), paper.text);
        // This has to stop the test on a mismatch, because the lines below dereference the
        // optional.
        ASSERT_EQ(settings.has_value(), paper.ok);
        if (!paper.ok)
            continue;
        EXPECT_EQ(PaperWidthMm(*settings), paper.width);
        EXPECT_EQ(PaperHeightMm(*settings), paper.height);
        // The name shown for a paper must lead back to equal settings, for custom sizes as well as
        // for named ones.
        EXPECT_EQ(WithPaper(TPageSettings(), PaperName(*settings)), settings);
    }
}

class PageOptionsFile : public TConfigHomeTest {};

TEST_F(PageOptionsFile, KeptInTheSettingsFileAndReadBackInBounds) {
    // This read must come before the first write: it shows that absent keys give the defaults.
    EXPECT_EQ(ReadPageSettings(), TPageSettings());
    TPageSettings settings;
    settings.Paper = TPaper::Custom;
    settings.WidthMm = 160.5;
    settings.HeightMm = 240;
    settings.CellMm = 6.5;
    settings.Font = "DejaVu Serif";
    settings.FontPoints = 8.5;
    settings.Columns = 1;
    settings.Clues = TClueSetting::OnePerLine;
    ASSERT_TRUE(WritePageSettings(settings));
    EXPECT_EQ(ReadPageSettings(), settings);

    TIniFile file(QString::fromLatin1(kSettingsFileName));
    // These three values go straight into the file, past WritePageSettings, so only the reading
    // side can bring them into bounds. The number is beyond the range of a double, the paper has
    // no such name, and 9 columns must come back as 2.
    ASSERT_TRUE(file.WriteString(QStringLiteral("pages"), QStringLiteral("cell_mm"), QStringLiteral("-1e400")));
    ASSERT_TRUE(file.WriteString(QStringLiteral("pages"), QStringLiteral("paper"), QStringLiteral("huge")));
    ASSERT_TRUE(file.WriteInteger(QStringLiteral("pages"), QStringLiteral("columns"), 9));
    const TPageSettings read = ReadPageSettings();
    EXPECT_EQ(read.CellMm, 0);
    EXPECT_EQ(read.Paper, TPaper::A4);
    EXPECT_EQ(read.Columns, 2);
}

}  // namespace
