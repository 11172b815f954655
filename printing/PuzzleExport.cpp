#include "printing/PuzzleExport.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "puzzle/SafeSave.h"
#include "printing/PdfMetadata.h"
#include "printing/PuzzlePainter.h"
#include "puzzle/HtmlExport.h"
#include "puzzle/IpuzExport.h"
#include "puzzle/TextExport.h"

namespace {

constexpr int kPdfResolution = 600;  // dots per inch of the PDF's coordinates
constexpr int kSvgCellPixels = 32;
constexpr int kSvgMaxSide = 2400;

std::string PdfImage(const TGridCells& cells, const TPuzzleView& view, const QString& title, const QString& author) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Lexigrid"));
        writer.setDocumentXmpMetadata(PdfMetadata(title, author));
        QPainter painter(&writer);
        PaintPuzzlePages(writer, painter, cells, view, title, author);
    }
    return buffer.data().toStdString();
}

std::string SvgImage(const TGridCells& cells, const TPuzzleView& view, const QString& title, bool filled) {
    const int side = std::max(1, std::min(kSvgCellPixels, kSvgMaxSide / std::max(cells.ColCount(), cells.RowCount())));
    const QSize size(side * cells.ColCount() + 2, side * cells.RowCount() + 2);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(title);
        QPainter painter(&svg);
        PaintPuzzleGrid(painter, QRectF(1, 1, size.width() - 2, size.height() - 2), cells, view.Numbering, filled);
    }
    return buffer.data().toStdString();
}

}  // namespace

std::optional<TExportFormat> ExportFormatOf(const QString& fileName) {
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == QStringLiteral("pdf"))
        return TExportFormat::Pdf;
    if (extension == QStringLiteral("svg"))
        return TExportFormat::Svg;
    if (extension == QStringLiteral("ipuz"))
        return TExportFormat::Ipuz;
    if (extension == QStringLiteral("txt"))
        return TExportFormat::Text;
    if (extension == QStringLiteral("html") || extension == QStringLiteral("htm"))
        return TExportFormat::Html;
    return std::nullopt;
}

QString PuzzleTitle(const QString& crosswordFileName) { return QFileInfo(crosswordFileName).completeBaseName(); }

std::string ExportImage(TExportFormat format, const TGridCells& cells, const TClues& clues, const QString& title,
                        const QString& author) {
    const TPuzzleView view = ViewPuzzle(cells, clues);
    switch (format) {
    case TExportFormat::Pdf:
        return PdfImage(cells, view, title, author);
    case TExportFormat::Svg:
        return SvgImage(cells, view, title, false);
    case TExportFormat::SvgFilled:
        return SvgImage(cells, view, title, true);
    case TExportFormat::Ipuz:
        return IpuzImage(cells, view, title.toStdString());
    case TExportFormat::Text:
        return TextImage(cells, view, title.toStdString());
    case TExportFormat::Html:
        return HtmlImage(cells, view, title.toStdString());
    }
    return {};
}

bool ExportPuzzle(TExportFormat format, const QString& fileName, const TGridCells& cells, const TClues& clues,
                  const QString& title, const QString& author) {
    return SaveFileSafely(QFile::encodeName(fileName).toStdString(), ExportImage(format, cells, clues, title, author));
}
