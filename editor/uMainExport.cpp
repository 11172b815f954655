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
#include "printing/PuzzleExport.h"
#include "printing/PuzzlePainter.h"
#include "services/Options.h"
#include "services/uMessage.h"

namespace {

struct TExportChoice {
    QString filter;
    TExportFormat format;
    QString suffix;
};

const std::vector<TExportChoice>& ExportChoices() {
    static const std::vector<TExportChoice> choices = {
        {QStringLiteral("PDF: кроссворд и ответ (*.pdf)"), TExportFormat::Pdf, QStringLiteral("pdf")},
        {QStringLiteral("SVG: пустая сетка (*.svg)"), TExportFormat::Svg, QStringLiteral("svg")},
        {QStringLiteral("SVG: заполненная сетка (*.svg)"), TExportFormat::SvgFilled, QStringLiteral("svg")},
        {QStringLiteral("ipuz (*.ipuz)"), TExportFormat::Ipuz, QStringLiteral("ipuz")},
        {QStringLiteral("Текст (*.txt)"), TExportFormat::Text, QStringLiteral("txt")},
        {QStringLiteral("Веб-страница (*.html)"), TExportFormat::Html, QStringLiteral("html")},
    };
    return choices;
}

QString LastExportName;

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

void TExportCommands::mmExportClick() {
    QFileDialog dialog(&Main(), QStringLiteral("Экспорт"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const TExportChoice& choice : ExportChoices())
        filters << choice.filter;
    dialog.setNameFilters(filters);
    const QString start = LastExportName.isEmpty() ? QFileInfo(Main().FileName()).completeBaseName() : LastExportName;
    dialog.selectFile(start);
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        for (const TExportChoice& choice : ExportChoices())
            if (choice.filter == filter)
                dialog.setDefaultSuffix(choice.suffix);
    });
    dialog.setDefaultSuffix(ExportChoices().front().suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().first();
    LastExportName = chosen;
    if (!Main().Feature<TFileCommands>().MayWriteFile(chosen, true))
        return;
    TExportFormat format = ExportChoices().front().format;
    for (const TExportChoice& choice : ExportChoices())
        if (choice.filter == dialog.selectedNameFilter())
            format = choice.format;
    if (!ExportPuzzle(format, chosen, Document().Cells(), Document().Clues(), PuzzleTitle(Main().FileName()),
                      ReadOptions().Author))
        ShowMessage(QStringLiteral("Ошибка записи"));
}

void TExportCommands::mmPrintClick() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(PuzzleTitle(Main().FileName()));
    QPrintPreviewDialog preview(&printer, &Main());
    preview.setWindowTitle(QStringLiteral("Печать"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        QPainter painter(target);
        const TGridCells& cells = Document().Cells();
        PaintPuzzlePages(*target, painter, cells, ViewPuzzle(cells, Document().Clues()), PuzzleTitle(Main().FileName()),
                         ReadOptions().Author);
    });
    preview.exec();
}
