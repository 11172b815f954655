// Export and print of the main window: the crossword written as PDF, SVG, ipuz, text or a web
// page by the format the file dialog's filter names, and printed through a preview.
#include "editor/uMainExport.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <vector>

#include "editor/MenuItems.h"
#include "editor/uMain.h"
#include "editor/uMainFiles.h"
#include "services/PageOptions.h"
#include "printing/PuzzleExport.h"
#include "printing/PuzzlePainter.h"
#include "puzzle/EmptyClues.h"
#include "puzzle/PuzzleView.h"
#include "services/Options.h"
#include "services/uMessage.h"

namespace {

// One line of the save dialog. The filter text is the key by which the choice is found again, so
// it must be unique; the suffix cannot serve, since three SVG formats share it.
struct TExportChoice {
    QString filter;
    TExportFormat format;
    QString suffix;
};

// Built on the first call and kept. The order is that of the dialog's filters, and the first entry
// supplies the initial suffix and the fallback format.
const std::vector<TExportChoice>& ExportChoices() {
    static const std::vector<TExportChoice> choices = {
        {QStringLiteral("PDF: кроссворд и ответ (*.pdf)"), TExportFormat::Pdf, QStringLiteral("pdf")},
        {QStringLiteral("SVG: сетка с определениями (*.svg)"), TExportFormat::SvgWithClues, QStringLiteral("svg")},
        {QStringLiteral("SVG: пустая сетка (*.svg)"), TExportFormat::Svg, QStringLiteral("svg")},
        {QStringLiteral("SVG: заполненная сетка (*.svg)"), TExportFormat::SvgFilled, QStringLiteral("svg")},
        {QStringLiteral("ipuz (*.ipuz)"), TExportFormat::Ipuz, QStringLiteral("ipuz")},
        {QStringLiteral("Текст (*.txt)"), TExportFormat::Text, QStringLiteral("txt")},
        {QStringLiteral("Веб-страница (*.html)"), TExportFormat::Html, QStringLiteral("html")},
    };
    return choices;
}

// The full path accepted in the last export dialog, kept in memory until the program ends. It is
// stored even if the export is then declined or fails, so the next dialog starts from it.
QString LastExportName;

// What the pages show: the crossword's details (the settings' author when it names none) and
// the page settings of Lexigrid.ini.
TPuzzlePages PagesOf(const TCrosswordDocument& document, const QString& fileName) {
    // A copy, so the author filled in from the settings reaches the pages but not the document.
    TPuzzleDetails details = document.Details();
    if (details.Author.empty())
        details.Author = ReadOptions().Author.toStdString();
    return PagesFor(fileName, details, ReadPageSettings());
}

// Before an export or a print: true when every slot has its clue, or the user goes on
// knowing how many have none.
bool GoOnWithEmptyClues(const TCrosswordDocument& document) {
    // An empty message means that no slot lacks a clue, and the user is not asked.
    const std::string empty = EmptyCluesMessage(EmptyClues(ViewPuzzle(document.Cells(), document.Clues())), 12);
    if (empty.empty())
        return true;
    const QString text = QString::fromStdString(empty) + QStringLiteral(".\nВ списках их не будет. Продолжить?");
    // Only the result 1 goes on; every other result stops the export or print.
    return ShowMessageFull(QStringLiteral("Lexigrid"), text, QStringLiteral("Да|Нет"), 460, 75) == 1;
}

}  // namespace

TExportCommands::TExportCommands(TfmMain& main) : TMainFeature(main) {
    mmExport = NewItem(&main, QStringLiteral("Экспорт..."),
                       QStringLiteral("Записать кроссворд в PDF, SVG, ipuz, текст или веб-страницу"),
                       QKeySequence(Qt::CTRL | Qt::Key_E));
    mmPrint = NewItem(&main, QStringLiteral("Печать..."), QStringLiteral("Напечатать кроссворд и ответ"),
                      QKeySequence(Qt::CTRL | Qt::Key_P));
    main.mmFile->insertActions(main.N1, {mmExport, mmPrint});
    connect(mmExport, &QAction::triggered, this, &TExportCommands::mmExportClick);
    connect(mmPrint, &QAction::triggered, this, &TExportCommands::mmPrintClick);
}

// The steps run from choosing a name, through permission to write it and the question about empty
// clues, to the writing itself. A refusal at any step returns before ExportPuzzle is called.
void TExportCommands::mmExportClick() {
    QFileDialog dialog(&Main(), QStringLiteral("Экспорт"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const TExportChoice& choice : ExportChoices())
        filters << choice.filter;
    dialog.setNameFilters(filters);
    // The first export offers the crossword's file name without its last extension: "a.b.txt"
    // would give "a.b". Later ones offer the last chosen path.
    const QString start = LastExportName.isEmpty() ? QFileInfo(Main().FileName()).completeBaseName() : LastExportName;
    dialog.selectFile(start);
    // Qt appends the default suffix to a name typed without one, so it has to follow the filter:
    // moving from PDF to ipuz turns "puzzle" from "puzzle.pdf" into "puzzle.ipuz".
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        for (const TExportChoice& choice : ExportChoices())
            if (choice.filter == filter)
                dialog.setDefaultSuffix(choice.suffix);
    });
    // filterSelected comes only when the user picks a filter, so the suffix of the filter shown
    // first is set directly.
    dialog.setDefaultSuffix(ExportChoices().front().suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().first();
    LastExportName = chosen;
    if (!Main().Feature<TFileCommands>().MayWriteFile(chosen, true))
        return;
    // The format comes from the selected filter, not from the file's extension: a name ending in
    // ".svg" does not tell whether the grid is empty, filled or with clues.
    TExportFormat format = ExportChoices().front().format;
    for (const TExportChoice& choice : ExportChoices())
        if (choice.filter == dialog.selectedNameFilter())
            format = choice.format;
    if (!GoOnWithEmptyClues(Document()))
        return;
    if (!ExportPuzzle(format, chosen, Document().Cells(), Document().Clues(), PagesOf(Document(), Main().FileName())))
        ShowMessage(QStringLiteral("Ошибка записи"));
}

void TExportCommands::mmPrintClick() {
    if (!GoOnWithEmptyClues(Document()))
        return;
    // The details and page settings are read once, so all painting for this preview shares them.
    // The paint handler holds a reference to this local, which works because exec returns before
    // it goes out of scope.
    const TPuzzlePages pages = PagesOf(Document(), Main().FileName());
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(pages.Title);
    // The layout is set before the preview is made, so the preview opens with the page settings
    // already applied to the printer.
    printer.setPageLayout(PageLayoutOf(pages.Settings));
    QPrintPreviewDialog preview(&printer, &Main());
    preview.setWindowTitle(QStringLiteral("Печать"));
    // The preview asks for painting whenever it must produce the pages again, for instance after a
    // change of paper or orientation, so the handler paints the whole puzzle on the printer it is
    // given. The connection ends with the local preview.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this, &pages](QPrinter* target) {
        QPainter painter(target);
        const TGridCells& cells = Document().Cells();
        PaintPuzzlePages(*target, painter, cells, ViewPuzzle(cells, Document().Clues()), pages);
    });
    preview.exec();
}
