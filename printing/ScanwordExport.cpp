/*
 * Picks the writer for an export format, takes the whole file from it as one byte string in memory
 * and passes that to SaveFileSafely. The PDF, SVG and ipuz writers get the layout as it is, while
 * the HTML page first gets a copy whose pictures carry their bytes. A format with no writer yields
 * an empty optional, which ExportScanword turns into false before any saving starts.
 */
#include "printing/ScanwordExport.h"

#include <QFile>

#include "printing/ScanwordPainter.h"
#include "puzzle/SafeSave.h"
#include "puzzle/ScanwordHtml.h"
#include "puzzle/ScanwordIpuz.h"

namespace {

// The layout with every referenced picture's bytes read, for a page that must hold its images.
TScanwordLayout WithPicturesRead(const TScanwordLayout& layout, const QString& imageFolder) {
    // Works on a copy, so the caller's layout keeps its file references. A picture that already
    // has bytes is left alone, and one whose file cannot be read stays without them.
    std::vector<TPictureBlock> pictures = layout.Pictures();
    for (TPictureBlock& picture : pictures)
        if (!picture.ImageBytes)
            if (const QByteArray bytes = PictureBytes(picture, imageFolder); !bytes.isEmpty())
                picture.ImageBytes = std::make_shared<const std::string>(bytes.toStdString());
    TScanwordLayout read;
    read.Assign(layout.ClueCells(), std::move(pictures));
    return read;
}

}  // namespace

bool ScanwordExports(TExportFormat format) { return format != TExportFormat::Text; }

std::optional<std::string> ScanwordExportImage(TExportFormat format, const TGridCells& cells,
                                               const TScanwordLayout& layout, const TScanwordPrintJob& job) {
    switch (format) {
    case TExportFormat::Pdf:
        return ScanwordPdfImage(cells, layout, job);
    case TExportFormat::Svg:
    case TExportFormat::SvgWithClues:  // a сканворд's clues are in its grid
        return ScanwordSvgImage(cells, layout, job, false);
    case TExportFormat::SvgFilled:
        return ScanwordSvgImage(cells, layout, job, true);
    case TExportFormat::Ipuz:
        return ScanwordIpuzImage(cells, layout, job.Pages.Title.toStdString(), job.Pages.Details);
    case TExportFormat::Html:
        return ScanwordHtmlImage(cells, WithPicturesRead(layout, job.ImageFolder), job.Pages.Title.toStdString(),
                                 job.Pages.Details);
    // Must agree with ScanwordExports: the format refused there is the one that ends in nullopt
    // here.
    case TExportFormat::Text:
        break;
    }
    return std::nullopt;
}

bool ExportScanword(TExportFormat format, const QString& fileName, const TGridCells& cells,
                    const TScanwordLayout& layout, const TScanwordPrintJob& job) {
    const std::optional<std::string> image = ScanwordExportImage(format, cells, layout, job);
    return image && SaveFileSafely(QFile::encodeName(fileName).toStdString(), *image);
}
