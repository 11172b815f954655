/*
 * Lays a grid out in millimetres and paints it through PaintScanwordGrid into a PDF or SVG held in
 * memory. For the PDF, PaintPage runs once for the puzzle and once for the answer: the heading's
 * height limits the cell, the cell fixes the grid's place, and the result is scaled to device
 * units just before painting. The SVG skips the page arithmetic and sizes its canvas from the
 * cells. Either output is complete only once its painter has ended, so painter and device stand in
 * an inner scope that closes before the buffer is read.
 */
#include "printing/ScanwordPages.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

#include "printing/PdfPaper.h"
#include "printing/PuzzleExport.h"
#include "printing/PuzzlePainter.h"
#include "printing/ScanwordPainter.h"

namespace {

constexpr int kPdfResolution = 600;   // dots per inch of the PDF's coordinates
constexpr int kSvgResolution = 254;   // ten units a millimetre
constexpr double kPointsPerInch = 72;
constexpr double kMmPerInch = 25.4;

QFont HeadingFont(double points, bool bold) {
    QFont font(PuzzleTypeface());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The height the heading takes, in millimetres: a line of each of the title and the author.
double HeadingMm(const QString& title, const QString& author) {
    // An empty title or author takes no room. With both, (14 + 10) * 1.5 * 25.4 / 72 = 12.7 mm;
    // with a title alone, about 7.4 mm.
    const double points = (title.isEmpty() ? 0 : kScanwordTitlePoints) + (author.isEmpty() ? 0 : kScanwordAuthorPoints);
    return points * kScanwordHeadingLine * kMmPerInch / kPointsPerInch;
}

// The title (bold) and the author under it across the top of the page, HeadingMm high.
void PaintHeading(QPainter& painter, const QRectF& area, const QString& title, const QString& author, double dpi) {
    // Skips empty texts and steps down by the same line heights as HeadingMm, so the heading ends
    // where GridOnPage starts the grid.
    double y = area.top();
    const auto line = [&](const QString& text, double points, bool bold) {
        painter.setFont(HeadingFont(points, bold));
        const double height = points * kScanwordHeadingLine * dpi / kPointsPerInch;
        painter.drawText(QRectF(area.left(), y, area.width(), height), Qt::AlignHCenter | Qt::AlignVCenter, text);
        y += height;
    };
    if (!title.isEmpty())
        line(title, kScanwordTitlePoints, true);
    if (!author.isEmpty())
        line(author, kScanwordAuthorPoints, false);
}

QString AuthorOf(const TScanwordPrintJob& job) { return QString::fromStdString(job.Pages.Details.Author); }

// dpi must be the resolution set on the device, since it scales every millimetre here: at 600, one
// is about 23.6 units. The heading and GridOnPage get the same title, so the room kept matches
// what is painted.
void PaintPage(QPainter& painter, double dpi, const TGridCells& cells, const TScanwordLayout& layout,
               const TScanwordPrintJob& job, const QString& title, bool filled) {
    const double unitsPerMm = dpi / kMmPerInch;
    const TPageSettings& settings = job.Pages.Settings;
    const QRectF area(kScanwordMarginMm * unitsPerMm, kScanwordMarginMm * unitsPerMm,
                      (PaperWidthMm(settings) - 2 * kScanwordMarginMm) * unitsPerMm,
                      (PaperHeightMm(settings) - 2 * kScanwordMarginMm) * unitsPerMm);
    painter.setPen(Qt::black);
    PaintHeading(painter, area, title, AuthorOf(job), dpi);
    const TGridOnPage grid = GridOnPage(settings, cells.ColCount(), cells.RowCount(), title, AuthorOf(job));
    PaintScanwordGrid(painter, QPointF(grid.Left * unitsPerMm, grid.Top * unitsPerMm), grid.Cell * unitsPerMm, cells,
                      layout, {filled, dpi / kPointsPerInch, job.ImageFolder});
}

}  // namespace

// The smallest of three limits wins. On A5 (148 x 210 mm) under the largest heading, 13 x 17 cells
// could be 132 / 13 = 10.15 mm wide and 181.3 / 17 = 10.66 mm high, so a wanted 10 mm stands; 15
// columns would bring it down to 8.8 mm. Zero columns or rows count as one to avoid a division by
// zero, and paper smaller than its margins gives 0, not a negative side.
double CellOnPage(const TPageSettings& settings, int cols, int rows, double headingMm) {
    const double width = PaperWidthMm(settings) - 2 * kScanwordMarginMm;
    const double height = PaperHeightMm(settings) - 2 * kScanwordMarginMm - headingMm;
    const double wanted = settings.CellMm > 0 ? settings.CellMm : kMaxAutoCellMm;
    return std::max(0.0, std::min({wanted, width / std::max(1, cols), height / std::max(1, rows)}));
}

// Centres across only. In the A5 case of CellOnPage, 130 mm of cells in 132 mm give Left = 8 + 1 =
// 9 and Top = 8 + 12.7 = 20.7.
TGridOnPage GridOnPage(const TPageSettings& settings, int cols, int rows, const QString& title, const QString& author) {
    const double headingMm = HeadingMm(title, author);
    const double cell = CellOnPage(settings, cols, rows, headingMm);
    const double width = PaperWidthMm(settings) - 2 * kScanwordMarginMm;
    return {kScanwordMarginMm + (width - cell * cols) / 2, kScanwordMarginMm + headingMm, cell};
}

std::string ScanwordPdfImage(const TGridCells& cells, const TScanwordLayout& layout, const TScanwordPrintJob& job) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        // The paper of the settings; the pages keep their own margins.
        QPageLayout paper = PageLayoutOf(job.Pages.Settings);
        // PaintPage adds kScanwordMarginMm itself; a margin left in the layout would shift the
        // grid a second time.
        paper.setMargins(QMarginsF(0, 0, 0, 0));
        writer.setPageLayout(paper);
        writer.setTitle(job.Pages.Title);
        writer.setCreator(QStringLiteral("Lexigrid"));
        writer.setDocumentXmpMetadata(PdfMetadata(job.Pages));
        QPainter painter(&writer);
        PaintPage(painter, kPdfResolution, cells, layout, job, job.Pages.Title, false);
        writer.newPage();
        PaintPage(painter, kPdfResolution, cells, layout, job, job.Pages.Title + QStringLiteral(": ответ"), true);
    }
    return buffer.data().toStdString();
}

// No paper limits the cell here. At 254 units an inch a millimetre is 10 units, so 13 columns of
// 10 mm cells take 1300 units plus two rims of 5, a width of 1310.
std::string ScanwordSvgImage(const TGridCells& cells, const TScanwordLayout& layout, const TScanwordPrintJob& job,
                             bool filled) {
    const double unitsPerMm = kSvgResolution / kMmPerInch;
    const double cellMm = job.Pages.Settings.CellMm > 0 ? job.Pages.Settings.CellMm : kMaxAutoCellMm;
    const double side = cellMm * unitsPerMm;
    // Room for the frame's half width outside the cells.
    const double rim = side * 0.05;
    const QSize size(static_cast<int>(std::ceil(side * cells.ColCount() + 2 * rim)),
                     static_cast<int>(std::ceil(side * cells.RowCount() + 2 * rim)));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setResolution(kSvgResolution);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(job.Pages.Title);
        QPainter painter(&svg);
        PaintScanwordGrid(painter, QPointF(rim, rim), side, cells, layout,
                          {filled, kSvgResolution / kPointsPerInch, job.ImageFolder});
    }
    return buffer.data().toStdString();
}
