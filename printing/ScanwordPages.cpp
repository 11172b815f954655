#include "printing/ScanwordPages.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

#include "printing/PdfMetadata.h"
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
    const double points = (title.isEmpty() ? 0 : kScanwordTitlePoints) + (author.isEmpty() ? 0 : kScanwordAuthorPoints);
    return points * kScanwordHeadingLine * kMmPerInch / kPointsPerInch;
}

// The title (bold) and the author under it across the top of the page, HeadingMm high.
void PaintHeading(QPainter& painter, const QRectF& area, const QString& title, const QString& author, double dpi) {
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

void PaintPage(QPainter& painter, double dpi, const TGridCells& cells, const TScanwordLayout& layout,
               const TScanwordPrintJob& job, const QString& title, bool filled) {
    const double unitsPerMm = dpi / kMmPerInch;
    const TScanwordPageSetup& setup = job.Setup;
    const QRectF area(setup.MarginMm * unitsPerMm, setup.MarginMm * unitsPerMm,
                      (setup.PageWidthMm - 2 * setup.MarginMm) * unitsPerMm,
                      (setup.PageHeightMm - 2 * setup.MarginMm) * unitsPerMm);
    painter.setPen(Qt::black);
    PaintHeading(painter, area, title, job.Author, dpi);
    const TGridOnPage grid = GridOnPage(setup, cells.ColCount(), cells.RowCount(), title, job.Author);
    PaintScanwordGrid(painter, QPointF(grid.Left * unitsPerMm, grid.Top * unitsPerMm), grid.Cell * unitsPerMm, cells,
                      layout, {filled, dpi / kPointsPerInch, job.ImageFolder});
}

}  // namespace

bool IsSoundPageSetup(const TScanwordPageSetup& setup) {
    const auto within = [](double value, double least, double largest) { return value >= least && value <= largest; };
    return within(setup.PageWidthMm, kLeastPageMm, kLargestPageMm) &&
           within(setup.PageHeightMm, kLeastPageMm, kLargestPageMm) && within(setup.CellMm, kLeastCellMm, kLargestCellMm) &&
           setup.MarginMm >= 0 && setup.PageWidthMm - 2 * setup.MarginMm >= kLeastCellMm &&
           setup.PageHeightMm - 2 * setup.MarginMm - kLargestHeadingMm >= kLeastCellMm;
}

double CellOnPage(const TScanwordPageSetup& setup, int cols, int rows, double headingMm) {
    const double width = setup.PageWidthMm - 2 * setup.MarginMm;
    const double height = setup.PageHeightMm - 2 * setup.MarginMm - headingMm;
    return std::max(0.0, std::min({setup.CellMm, width / std::max(1, cols), height / std::max(1, rows)}));
}

TGridOnPage GridOnPage(const TScanwordPageSetup& setup, int cols, int rows, const QString& heading,
                       const QString& author) {
    const double headingMm = HeadingMm(heading, author);
    const double cell = CellOnPage(setup, cols, rows, headingMm);
    const double width = setup.PageWidthMm - 2 * setup.MarginMm;
    return {setup.MarginMm + (width - cell * cols) / 2, setup.MarginMm + headingMm, cell};
}

std::string ScanwordPdfImage(const TGridCells& cells, const TScanwordLayout& layout, const TScanwordPrintJob& job) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setPageSize(
            QPageSize(QSizeF(job.Setup.PageWidthMm, job.Setup.PageHeightMm), QPageSize::Millimeter, QString(),
                      QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        writer.setTitle(job.Title);
        writer.setCreator(QStringLiteral("Lexigrid"));
        writer.setDocumentXmpMetadata(PdfMetadata(job.Title, job.Author));
        QPainter painter(&writer);
        PaintPage(painter, kPdfResolution, cells, layout, job, job.Title, false);
        writer.newPage();
        PaintPage(painter, kPdfResolution, cells, layout, job, job.Title + QStringLiteral(": ответ"), true);
    }
    return buffer.data().toStdString();
}

std::string ScanwordSvgImage(const TGridCells& cells, const TScanwordLayout& layout, const TScanwordPrintJob& job,
                             bool filled) {
    const double unitsPerMm = kSvgResolution / kMmPerInch;
    const double side = job.Setup.CellMm * unitsPerMm;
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
        svg.setTitle(job.Title);
        QPainter painter(&svg);
        PaintScanwordGrid(painter, QPointF(rim, rim), side, cells, layout,
                          {filled, kSvgResolution / kPointsPerInch, job.ImageFolder});
    }
    return buffer.data().toStdString();
}
