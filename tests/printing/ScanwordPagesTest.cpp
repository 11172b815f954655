// A сканворд's printed pages read back as a print shop would: the PDF's page size, its fonts
// embedded, each clue's text inside its own cell (pdftotext cropped to the cell), the answer's
// letters in theirs, and the page rendered (pdftoppm) to see the tints, the arrows, the split
// lines and the picture where they belong. The SVG is checked the same way through Qt's renderer.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "basics/Cp1251.h"
#include "printing/ScanwordPages.h"
#include "printing/ScanwordPainter.h"
#include "puzzle/ScanwordArrowShape.h"
#include "tests/printing/ScanwordSample.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToolRunHelpers.h"

namespace {

constexpr double kPointsPerMm = 72 / 25.4;
constexpr int kRenderDpi = 254;  // ten pixels a millimetre

bool HasTool(const char* name) { return std::system((std::string("command -v ") + name + " >/dev/null").c_str()) == 0; }

std::string Squeezed(const std::string& text) {
    std::string out;
    for (char ch : text)
        if (ch != ' ' && ch != '\t' && ch != '\n' && ch != '\f' && ch != '-')
            out += ch;
    return out;
}

TPageSettings A5(double cellMm = 10) {
    TPageSettings settings;
    settings.Paper = TPaper::A5;
    settings.CellMm = cellMm;
    return settings;
}

TScanwordPrintJob Job() {
    TScanwordPrintJob job;
    job.Pages.Title = QStringLiteral("Сканворд № 1");
    job.Pages.Details.Author = "Иван Петров";
    job.Pages.Settings = A5();
    return job;
}

struct TPdf {
    TempDir Dir;
    std::string Path;
    TGridOnPage Puzzle;
    TGridOnPage Answer;
    TScanwordSample Sample;

    TPdf() : Path(Dir.file("s.pdf")) {
        const TScanwordPrintJob job = Job();
        const std::string bytes = ScanwordPdfImage(Sample.Cells, Sample.Layout, job);
        FILE* file = std::fopen(Path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        const QString author = QString::fromStdString(job.Pages.Details.Author);
        Puzzle = GridOnPage(job.Pages.Settings, 5, 4, job.Pages.Title, author);
        Answer = GridOnPage(job.Pages.Settings, 5, 4, job.Pages.Title + QStringLiteral(": ответ"), author);
    }

    // The text pdftotext finds in a part of a cell (x, y, width, height in cell sides) on a page.
    std::string TextIn(int page, const TGridOnPage& grid, int col, int row, double x, double y, double w, double h) const {
        const auto pt = [](double mm) { return std::to_string(static_cast<int>(std::lround(mm * kPointsPerMm))); };
        const double left = grid.Left + (col + x) * grid.Cell;
        const double top = grid.Top + (row + y) * grid.Cell;
        const TToolRun run = RunTool("pdftotext", {"-f", std::to_string(page), "-l", std::to_string(page), "-r", "72", "-x",
                                                   pt(left), "-y", pt(top), "-W", pt(w * grid.Cell), "-H",
                                                   pt(h * grid.Cell), Path, "-"});
        return run.out;
    }
};

TEST(ScanwordPages, ThePdfIsTwoA5PagesWithTheClueTypefaceEmbedded) {
    if (!HasTool("pdfinfo") || !HasTool("pdffonts"))
        GTEST_SKIP() << "poppler-utils is not installed";
    const TPdf pdf;
    const std::string info = RunTool("pdfinfo", {pdf.Path}).out;
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    EXPECT_NE(info.find("pts (A5)"), std::string::npos) << info;  // Qt writes the page in whole points
    const std::string fonts = RunTool("pdffonts", {pdf.Path}).out;
    std::istringstream lines(fonts);
    std::string line;
    bool narrowEmbedded = false;
    while (std::getline(lines, line))
        narrowEmbedded = narrowEmbedded || (line.find("LiberationSansNarrow") != std::string::npos &&
                                            line.find(" yes ") != std::string::npos);
    EXPECT_TRUE(narrowEmbedded) << fonts;
    EXPECT_EQ(pdf.Puzzle.Cell, 10);  // the author's cell: a grid this small fits at it
}

TEST(ScanwordPages, EveryClueStandsInItsOwnCellAndEveryLetterInTheAnswer) {
    if (!HasTool("pdftotext"))
        GTEST_SKIP() << "poppler-utils is not installed";
    const TPdf pdf;
    const std::string heading = RunTool("pdftotext", {"-f", "1", "-l", "1", pdf.Path, "-"}).out;
    EXPECT_NE(heading.find("Сканворд № 1"), std::string::npos) << heading;
    EXPECT_NE(heading.find("Иван Петров"), std::string::npos) << heading;
    for (const TClueCell& cell : pdf.Sample.Layout.ClueCells())
        for (std::size_t i = 0; i < cell.Clues.size(); ++i) {
            const TClueBand band = ClueBandOf(i, cell.Clues.size());
            const std::string text = pdf.TextIn(1, pdf.Puzzle, cell.Col, cell.Row, 0, band.Top, 1, band.Height);
            EXPECT_EQ(Squeezed(text), Squeezed(cell.Clues[i].Text)) << cell.Col << "," << cell.Row << ": " << text;
        }
    // The puzzle's letter cells are empty; the answer's hold their letters.
    EXPECT_EQ(Squeezed(pdf.TextIn(1, pdf.Puzzle, 2, 1, 0, 0, 1, 1)), "");
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            if (pdf.Sample.Layout.KindOf(pdf.Sample.Cells, c, r) == TScanCellKind::Letter)
                EXPECT_EQ(Squeezed(pdf.TextIn(2, pdf.Answer, c, r, 0.1, 0.1, 0.8, 0.8)),
                          Cp1251ToUtf8(pdf.Sample.Cells.Cell(c, r)))
                    << c << "," << r;
}

// How dark a page's pixel is at a point of the grid (cell sides from its corner): 0 white, 255 black.
struct TRendered {
    QImage Image;
    TGridOnPage Grid;
    double PixelsPerMm = kRenderDpi / 25.4;
    double OffsetMm = 0;  // the grid's corner on the image

    QColor At(double x, double y) const {
        return Image.pixelColor(static_cast<int>((Grid.Left + x * Grid.Cell) * PixelsPerMm),
                                static_cast<int>((Grid.Top + y * Grid.Cell) * PixelsPerMm));
    }
    // The darkest grey level near a point (a few pixels each way, for thin lines).
    int DarkestNear(double x, double y) const {
        int darkest = 255;
        const int px = static_cast<int>((Grid.Left + x * Grid.Cell) * PixelsPerMm);
        const int py = static_cast<int>((Grid.Top + y * Grid.Cell) * PixelsPerMm);
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                darkest = std::min(darkest, qGray(Image.pixel(px + dx, py + dy)));
        return darkest;
    }
};

// The look that the page and the SVG share.
void ExpectTheLookOfTheSample(const TRendered& page, const TScanwordLayout& layout) {
    for (const TClueCell& cell : layout.ClueCells())
        for (std::size_t i = 0; i < cell.Clues.size(); ++i) {
            const TArrowShape shape = ArrowShapeOf(cell.Clues[i].Arrow, i, cell.Clues.size());
            const double x = (shape.Head[0].X + shape.Head[1].X + shape.Head[2].X) / 3 + cell.Col;
            const double y = (shape.Head[0].Y + shape.Head[1].Y + shape.Head[2].Y) / 3 + cell.Row;
            EXPECT_LT(qGray(page.At(x, y).rgb()), 60) << "arrow head of " << cell.Col << "," << cell.Row << "/" << i;
            if (cell.Clues.size() == 2)
                EXPECT_LT(page.DarkestNear(cell.Col + 0.7, cell.Row + 0.5), 60) << "split line";
        }
    // A clue cell's tint where no text stands; an empty letter cell white; the picture red.
    EXPECT_NEAR(qGray(page.At(4.5, 0.12).rgb()), kClueCellGrey, 12);
    EXPECT_GT(qGray(page.At(2.5, 1.5).rgb()), 245);
    const QColor picture = page.At(1, 1);
    EXPECT_GT(picture.red(), 200);
    EXPECT_LT(picture.green(), 60);
    // The frame's corner is black.
    EXPECT_LT(page.DarkestNear(0, 0), 60);
}

TEST(ScanwordPages, ThePageShowsTintsArrowsSplitLinesAndThePicture) {
    if (!HasTool("pdftoppm"))
        GTEST_SKIP() << "poppler-utils is not installed";
    const TPdf pdf;
    const std::string stem = pdf.Dir.file("page");
    ASSERT_EQ(RunTool("pdftoppm", {"-r", std::to_string(kRenderDpi), "-f", "1", "-l", "1", "-png", "-singlefile", pdf.Path,
                                   stem})
                  .status,
              0);
    TRendered page{QImage(QString::fromStdString(stem + ".png")), pdf.Puzzle};
    ASSERT_FALSE(page.Image.isNull());
    ExpectTheLookOfTheSample(page, pdf.Sample.Layout);
}

TEST(ScanwordPages, TheSvgIsTheGridAtItsSizeInMillimetresWithTheSameLook) {
    const TScanwordSample sample;
    const std::string svg = ScanwordSvgImage(sample.Cells, sample.Layout, Job(), false);
    // 5 x 4 cells of 10 mm and the frame's rim.
    EXPECT_NE(svg.find("width=\"51mm\" height=\"41mm\""), std::string::npos) << svg.substr(0, 400);
    EXPECT_NE(svg.find("<image"), std::string::npos);
    EXPECT_NE(svg.find("Мурлыка"), std::string::npos);
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    ASSERT_TRUE(renderer.isValid());
    const double pixelsPerMm = kRenderDpi / 25.4;
    QImage image(QSize(static_cast<int>(51 * pixelsPerMm), static_cast<int>(41 * pixelsPerMm)), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, image.width(), image.height()));
    }
    TRendered page{image, {0.5, 0.5, 10}};
    ExpectTheLookOfTheSample(page, sample.Layout);
}

TEST(ScanwordPages, TheCellIsTheAuthorsUnlessTheGridWouldLeaveThePage) {
    EXPECT_EQ(CellOnPage(A5(), 13, 17), 10);  // 13x17 fits A5 at 10 mm
    EXPECT_EQ(CellOnPage(A5(0), 13, 17), kMaxAutoCellMm);  // "auto"
    EXPECT_NEAR(CellOnPage(A5(), 15, 20), (148 - 2 * kScanwordMarginMm) / 15, 1e-9);
    TPageSettings a4;
    a4.CellMm = 12;
    EXPECT_EQ(CellOnPage(a4, 15, 20), 12);
    EXPECT_NEAR(CellOnPage(a4, 15, 40), (297 - 2 * kScanwordMarginMm - kLargestHeadingMm) / 40, 1e-9);
}

}  // namespace
