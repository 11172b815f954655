/*
 * Turns a crossword into the bytes of an export file and saves them. ExportPuzzle has ExportImage
 * build the whole file in memory and only then hands it to SaveFileSafely. ExportImage makes one
 * view with ViewPuzzle and chooses by format: PdfImage and SvgImage paint through Qt into a
 * QBuffer, while the ipuz, text and HTML functions get the same view and return their text.
 * PagesFor fills in a missing title and bounds the settings, so pages built another way skip both.
 */
#include "printing/PuzzleExport.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "printing/PdfPaper.h"
#include "puzzle/HtmlExport.h"
#include "puzzle/IpuzExport.h"
#include "puzzle/SafeSave.h"
#include "puzzle/TextExport.h"

namespace {

constexpr int kPdfResolution = 600;  // dots per inch of the PDF's coordinates
constexpr int kSvgResolution = 96;   // SVG user units per inch
constexpr int kSvgCellPixels = 32;
constexpr int kSvgMaxSide = 2400;
constexpr int kSvgMargin = 8;
constexpr int kSvgLeastWidth = 420;  // room for the clue lists beside a small grid

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The document's metadata as XMP: its title and, when given, its author, copyright,
// publisher, notes and date. Qt's writer has no author field of its own; readers take
// dc:creator as the author.
QByteArray PdfMetadata(const TPuzzlePages& pages) {
    const TPuzzleDetails& details = pages.Details;
    QString xmp = QStringLiteral(
        "<?xpacket begin=\"\xFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
        "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
        "xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">");
    const auto alt = [](const char* name, const std::string& text) {
        // The two-argument arg fills the markers in one pass, so a "%1" inside the user's text
        // stays as typed; chained arg calls would replace it.
        return QStringLiteral("<dc:%1><rdf:Alt><rdf:li xml:lang=\"x-default\">%2</rdf:li></rdf:Alt></dc:%1>")
            .arg(QLatin1String(name), Utf8(text).toHtmlEscaped());
    };
    // The list argument is the RDF container: Seq, an ordered list, for the creator and the date,
    // Bag, an unordered one, for the publisher. Each holds a single item, so several authors in
    // one string stay one entry.
    const auto bag = [](const char* name, const char* list, const std::string& text) {
        return QStringLiteral("<dc:%1><rdf:%2><rdf:li>%3</rdf:li></rdf:%2></dc:%1>")
            .arg(QLatin1String(name), QLatin1String(list), Utf8(text).toHtmlEscaped());
    };
    xmp += alt("title", pages.Title.toStdString());
    if (!details.Author.empty())
        xmp += bag("creator", "Seq", details.Author);
    if (!details.Copyright.empty())
        xmp += alt("rights", details.Copyright);
    if (!details.Publisher.empty())
        xmp += bag("publisher", "Bag", details.Publisher);
    if (!details.Notes.empty())
        xmp += alt("description", details.Notes);
    if (!details.Date.empty())
        xmp += bag("date", "Seq", details.Date);
    xmp += QStringLiteral("<xmp:CreatorTool>Lexigrid</xmp:CreatorTool></rdf:Description></rdf:RDF></x:xmpmeta>"
                          "<?xpacket end=\"w\"?>");
    return xmp.toUtf8();
}

namespace {

std::string PdfImage(const TGridCells& cells, const TPuzzleView& view, const TPuzzlePages& pages) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter first and then the writer, so the PDF is complete in
        // the buffer before it is read below.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        // Resolution and layout have to be set before the painter starts, because PaintPuzzlePages
        // takes its measures from the writer. A4 less two 15 mm margins is 180 mm wide, about 4250
        // units at 600 per inch.
        writer.setPageLayout(PageLayoutOf(pages.Settings));
        writer.setTitle(pages.Title);
        writer.setCreator(QStringLiteral("Lexigrid"));
        writer.setDocumentXmpMetadata(PdfMetadata(pages));
        QPainter painter(&writer);
        PaintPuzzlePages(writer, painter, cells, view, pages);
    }
    return buffer.data().toStdString();
}

// The SVG's description: the details a viewer shows beside the title.
QString SvgDescription(const TPuzzleDetails& details) {
    QStringList lines;
    // The order here is the order of the lines, and an empty detail gives no line, so no label
    // stands alone.
    for (const auto& [name, text] : {std::pair{"Автор", &details.Author}, {"Дата", &details.Date},
                                     {"Права", &details.Copyright}, {"Издатель", &details.Publisher},
                                     {"Примечания", &details.Notes}})
        if (!text->empty())
            lines << QString::fromUtf8(name) + QStringLiteral(": ") + Utf8(*text);
    return lines.join(QLatin1Char('\n'));
}

int SvgCellSide(const TGridCells& cells, const TPageSettings& settings) {
    // The cell side that keeps the grid's longer side within kSvgMaxSide: 100 columns give 24, so
    // the usual 32 is cut to 24, while 15 columns give 160 and leave it at 32. The larger count is
    // the divisor, so the grid needs a row or a column.
    const int fit = kSvgMaxSide / std::max(cells.ColCount(), cells.RowCount());
    // Millimetres to whole SVG units, rounded to the nearest: 8 mm is 30.2 units and becomes 30.
    const int wanted = settings.CellMm > 0 ? static_cast<int>(settings.CellMm / 25.4 * kSvgResolution + 0.5)
                                           : kSvgCellPixels;
    // The whole-number division gives 0 for a side of more than 2400 cells; the lower bound keeps
    // the cell at 1.
    return std::max(1, std::min(wanted, fit));
}

std::string SvgImage(const TGridCells& cells, const TPuzzleView& view, const TPuzzlePages& pages, TExportFormat format) {
    const int side = SvgCellSide(cells, pages.Settings);
    const bool sheet = format == TExportFormat::SvgWithClues;
    const int gridWidth = side * cells.ColCount();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setResolution(kSvgResolution);
        // The 2 extra units leave room for the outer border, half of which lies outside the cells.
        QSize size(gridWidth + 2, side * cells.RowCount() + 2);
        const int sheetWidth = std::max(gridWidth + 2, kSvgLeastWidth);
        if (sheet) {
            // A first pass without a painter only measures, since the drawing's size must be set
            // before painting begins. The painting call below has to get the same width and side,
            // or the text would not match the height found here.
            const qreal height = PaintPuzzleSheet(svg, nullptr, sheetWidth, cells, view, pages, side);
            // The height is rounded up so that the last line is not cut: 500.2 becomes 501, and
            // the two margins make it 517.
            size = QSize(sheetWidth + 2 * kSvgMargin, static_cast<int>(height + 0.999) + 2 * kSvgMargin);
        }
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(pages.Title);
        svg.setDescription(SvgDescription(pages.Details));
        QPainter painter(&svg);
        if (sheet) {
            painter.translate(kSvgMargin, kSvgMargin);
            PaintPuzzleSheet(svg, &painter, sheetWidth, cells, view, pages, side);
        } else {
            // A largest side of 0 sets no limit, so the grid alone fills the drawing, whose size
            // already comes from side.
            PaintPuzzleGrid(painter, QRectF(0, 0, size.width(), size.height()), cells, view.Numbering,
                            format == TExportFormat::SvgFilled, 0, QString::fromStdString(pages.Settings.Font));
        }
    }
    return buffer.data().toStdString();
}

}  // namespace

std::optional<TExportFormat> ExportFormatOf(const QString& fileName) {
    // Only the part after the last dot counts, so "week.2.PDF" gives "pdf".
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == QStringLiteral("pdf"))
        return TExportFormat::Pdf;
    if (extension == QStringLiteral("svg"))
        return TExportFormat::SvgWithClues;
    if (extension == QStringLiteral("ipuz"))
        return TExportFormat::Ipuz;
    if (extension == QStringLiteral("txt"))
        return TExportFormat::Text;
    if (extension == QStringLiteral("html") || extension == QStringLiteral("htm"))
        return TExportFormat::Html;
    return std::nullopt;
}

QPageLayout PageLayoutOf(const TPageSettings& settings) {
    // The custom size is only a starting value that A4 and A5 replace. It is used as given,
    // without bounds, so settings should have passed through BoundedSettings, as PagesFor does.
    QPageSize paper(QSizeF(settings.WidthMm, settings.HeightMm), QPageSize::Millimeter);
    if (settings.Paper == TPaper::A4)
        paper = QPageSize(QPageSize::A4);
    else if (settings.Paper == TPaper::A5)
        paper = QPageSize(QPageSize::A5);
    return QPageLayout(paper, QPageLayout::Portrait,
                       QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm), QPageLayout::Millimeter);
}

// Cuts only the last extension: "week.2.txt" gives "week.2", where baseName would give "week".
QString PuzzleTitle(const QString& crosswordFileName) { return QFileInfo(crosswordFileName).completeBaseName(); }

TPuzzlePages PagesFor(const QString& crosswordFileName, const TPuzzleDetails& details, const TPageSettings& settings) {
    return {details.Title.empty() ? PuzzleTitle(crosswordFileName) : Utf8(details.Title), details,
            BoundedSettings(settings)};
}

std::string ExportImage(TExportFormat format, const TGridCells& cells, const TClues& clues, const TPuzzlePages& pages) {
    const TPuzzleView view = ViewPuzzle(cells, clues);
    const std::string title = pages.Title.toStdString();
    // With no default case, a compiler that checks switches can warn when a new format is not
    // handled. A value outside the enumeration falls through to the empty string.
    switch (format) {
    case TExportFormat::Pdf:
        return PdfImage(cells, view, pages);
    case TExportFormat::Svg:
    case TExportFormat::SvgFilled:
    case TExportFormat::SvgWithClues:
        return SvgImage(cells, view, pages, format);
    case TExportFormat::Ipuz:
        return IpuzImage(cells, view, title, pages.Details);
    case TExportFormat::Text:
        return TextImage(cells, view, title);
    case TExportFormat::Html:
        return HtmlImage(cells, view, title, pages.Details);
    }
    return {};
}

std::string ExportImage(TExportFormat format, const TGridCells& cells, const TClues& clues, const QString& title,
                        const QString& author) {
    // Only the title and author are set here. The title is taken as it is, so an empty one is not
    // replaced by a file name.
    TPuzzlePages pages;
    pages.Title = title;
    pages.Details.Author = author.toStdString();
    return ExportImage(format, cells, clues, pages);
}

bool ExportPuzzle(TExportFormat format, const QString& fileName, const TGridCells& cells, const TClues& clues,
                  const TPuzzlePages& pages) {
    // encodeName turns the name into the bytes the platform's file system expects, which need not
    // be UTF-8.
    return SaveFileSafely(QFile::encodeName(fileName).toStdString(), ExportImage(format, cells, clues, pages));
}
