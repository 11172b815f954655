// Puzzle commands of the main window: the "Номера" item and the numbers drawn in the grid,
// the clue window, export and print.
#include <QFileDialog>
#include <QFileInfo>
#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QShortcut>

#include <utility>

#include "services/uMessage.h"
#include "services/Options.h"
#include "editor/PageOptions.h"
#include "editor/uPageOptions.h"
#include "editor/uPuzzleDetails.h"
#include "editor/uClues.h"
#include "editor/uMain.h"
#include "editor/uMainPuzzle.h"
#include "platform/CanvasText.h"
#include "platform/IniFile.h"
#include "platform/StringGrid.h"
#include "printing/PuzzleExport.h"
#include "printing/PuzzlePainter.h"
#include "puzzle/EmptyClues.h"
#include "puzzle/NumberChanges.h"
#include "puzzle/Numbering.h"

namespace {

const QColor NumberColor(96, 96, 96);

bool NumbersShown = false;
TNumbering ShownNumbering;
TCanvasText NumberText;

// Takes the numbering of the grid's cells anew and repaints the cells whose number changed:
// the grid repaints only the cells an edit changed, and an edit that puts one block in may
// renumber thousands of others.
void RefreshShownNumbers(TStringGrid* grid) {
    if (!NumbersShown)
        return;
    TNumbering now = NumberGrid(grid->Cells());
    grid->RepaintCells(ChangedNumbers(ShownNumbering, now));
    ShownNumbering = std::move(now);
}

struct TExportChoice {
    QString filter;
    TExportFormat format;
    QString suffix;
};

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

QString LastExportName;

// What the pages show: the crossword's details (the settings' author when it names none) and
// the page settings of Lexigrid.ini.
TPuzzlePages PagesOf(const TCrosswordDocument& document, const QString& fileName) {
    TPuzzleDetails details = document.Details();
    if (details.Author.empty())
        details.Author = ReadOptions().Author.toStdString();
    return PagesFor(fileName, details, ReadPageSettings());
}

// Before an export or a print: true when every slot has its clue, or the user goes on
// knowing how many have none.
bool GoOnWithEmptyClues(const TCrosswordDocument& document) {
    const std::string empty = EmptyCluesMessage(EmptyClues(ViewPuzzle(document.Cells(), document.Clues())), 12);
    if (empty.empty())
        return true;
    const QString text = QString::fromStdString(empty) + QStringLiteral(".\nВ списках их не будет. Продолжить?");
    return ShowMessageFull(QStringLiteral("Lexigrid"), text, QStringLiteral("Да|Нет"), 460, 75) == 1;
}

QFont CellNumberFont(const QRect& rect) {
    QFont font(PuzzleTypeface());
    font.setPixelSize(std::max(7, rect.height() * 2 / 5));
    return font;
}

}  // namespace

int ShownNumberAt(int col, int row) { return NumbersShown ? ShownNumbering.NumberAt(col, row) : 0; }

QRect CellNumberBox(const QRect& rect, int number) {
    const QFont font = CellNumberFont(rect);
    int width = 0;
    for (char digit : std::to_string(number))
        width += NumberText.Width(font, std::string(1, digit));
    return QRect(rect.left() + 1, rect.top(), width, NumberText.Height(font));
}

void PaintCellNumber(QPainter& canvas, const QRect& rect, int number) {
    const QFont letterFont = canvas.font();
    const QFont font = CellNumberFont(rect);
    canvas.setFont(font);
    canvas.setPen(NumberColor);
    // Digit by digit: each one is laid out once and copied, as the letters are.
    QPoint at(rect.left() + 1, rect.top() + NumberText.Ascent(font));
    for (char digit : std::to_string(number)) {
        const std::string one(1, digit);
        NumberText.Draw(canvas, at, one);
        at.rx() += NumberText.Width(font, one);
    }
    canvas.setFont(letterFont);
}

void TfmMain::CreatePuzzleMenus() {
    mmNumbers = mmView->addAction(QStringLiteral("Номера"));
    mmNumbers->setStatusTip(QStringLiteral("Показывать номера слов в клетках"));
    mmNumbers->setCheckable(true);
    NumbersShown = TIniFile(SettingsFile).ReadInteger(OptionsSection, NumbersKey, 0) == 1;
    mmNumbers->setChecked(NumbersShown);

    mmClues = mmCrossword->addAction(QStringLiteral("Определения..."));
    mmClues->setStatusTip(QStringLiteral("Определения слов кроссворда"));
    mmClues->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // Keep the menu's order: the new item right after "Шрифт...".
    mmCrossword->removeAction(mmClues);
    mmCrossword->insertAction(N4, mmClues);

    mmExport = new QAction(QStringLiteral("Экспорт..."), this);
    mmExport->setStatusTip(QStringLiteral("Записать кроссворд в PDF, SVG, ipuz, текст или веб-страницу"));
    mmExport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    mmPrint = new QAction(QStringLiteral("Печать..."), this);
    mmPrint->setStatusTip(QStringLiteral("Напечатать кроссворд и ответ"));
    mmPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mmFile->insertActions(N1, {mmExport, mmPrint});

    // The puzzle's details and the pages' settings: windows of their own, changing the
    // document or Lexigrid.ini through their commands.
    auto* details = new QAction(QStringLiteral("Свойства кроссворда..."), this);
    details->setStatusTip(QStringLiteral("Название, автор, авторские права, издатель, дата и примечания кроссворда"));
    mmCrossword->insertAction(N4, details);
    connect(details, &QAction::triggered, this, [this] {
        EditPuzzleDetails(this, document_, PuzzleTitle(FileName()), ReadOptions().Author);
    });
    auto* pages = new QAction(QStringLiteral("Параметры страниц..."), this);
    pages->setStatusTip(QStringLiteral("Бумага, размер клетки, шрифт и колонки для экспорта и печати"));
    mmFile->insertAction(N1, pages);
    connect(pages, &QAction::triggered, this, [this] { EditPageOptions(this); });

    connect(mmNumbers, &QAction::triggered, this, &TfmMain::mmNumbersClick);
    connect(mmClues, &QAction::triggered, this, &TfmMain::mmCluesClick);
    connect(mmExport, &QAction::triggered, this, &TfmMain::mmExportClick);
    connect(mmPrint, &QAction::triggered, this, &TfmMain::mmPrintClick);

    RefreshShownNumbers(SG);
    SG->OnCellsChanged = [this] { RefreshShownNumbers(SG); };
}

void TfmMain::mmNumbersClick() {
    NumbersShown = !NumbersShown;
    mmNumbers->setChecked(NumbersShown);
    RefreshShownNumbers(SG);
    TIniFile(SettingsFile).WriteInteger(OptionsSection, NumbersKey, NumbersShown ? 1 : 0);
    SG->Repaint();
}

void TfmMain::mmCluesClick() {
    TfmClues window(document_, this);
    // Undo and Redo reach the crossword from the clue window too; the lists then show the
    // clues the step put back. A clue being typed keeps its own undo (its editor takes the keys).
    const auto wire = [this, &window](const QAction* item, void (TfmMain::*command)()) {
        for (const QKeySequence& keys : item->shortcuts())
            connect(new QShortcut(keys, &window), &QShortcut::activated, &window, [this, &window, command] {
                (this->*command)();
                window.Fill();
            });
    };
    wire(mmUndo, &TfmMain::mmUndoClick);
    wire(mmRedo, &TfmMain::mmRedoClick);
    window.exec();
    SG->Repaint();
}

void TfmMain::mmExportClick() {
    QFileDialog dialog(this, QStringLiteral("Экспорт"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const TExportChoice& choice : ExportChoices())
        filters << choice.filter;
    dialog.setNameFilters(filters);
    const QString start = LastExportName.isEmpty() ? QFileInfo(FileName()).completeBaseName() : LastExportName;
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
    if (!MayWriteFile(chosen, true))
        return;
    TExportFormat format = ExportChoices().front().format;
    for (const TExportChoice& choice : ExportChoices())
        if (choice.filter == dialog.selectedNameFilter())
            format = choice.format;
    if (!GoOnWithEmptyClues(document_))
        return;
    if (!ExportPuzzle(format, chosen, document_.Cells(), document_.Clues(), PagesOf(document_, FileName())))
        ShowMessage(QStringLiteral("Ошибка записи"));
}

void TfmMain::mmPrintClick() {
    if (!GoOnWithEmptyClues(document_))
        return;
    const TPuzzlePages pages = PagesOf(document_, FileName());
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(pages.Title);
    printer.setPageLayout(PageLayoutOf(pages.Settings));
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Печать"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this, &pages](QPrinter* target) {
        QPainter painter(target);
        const TGridCells& cells = document_.Cells();
        PaintPuzzlePages(*target, painter, cells, ViewPuzzle(cells, document_.Clues()), pages);
    });
    preview.exec();
}
