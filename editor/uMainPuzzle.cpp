// Clue commands of the main window: the "Номера" item and the numbers drawn in the grid, and
// the clue window.
#include "editor/uMainPuzzle.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QShortcut>

#include <utility>

#include "services/uMessage.h"
#include "services/Options.h"
#include "editor/uClues.h"
#include "editor/uMain.h"
#include "editor/uMainHistory.h"
#include "platform/CanvasText.h"
#include "editor/MenuItems.h"
#include "platform/IniFile.h"
#include "platform/StringGrid.h"
#include "printing/PuzzlePainter.h"
#include "puzzle/NumberChanges.h"
#include "puzzle/Numbering.h"

namespace {

const QColor NumberColor(96, 96, 96);

// Mirrors the checked state of the numbers item; the drawing code reads this flag, not the menu.
bool NumbersShown = false;
// The numbering as of the last refresh. It goes stale while numbers are hidden, so nothing may
// read it without testing NumbersShown first.
TNumbering ShownNumbering;
TCanvasText NumberText;

// Takes the numbering of the grid's cells anew and repaints the cells whose number changed:
// the grid repaints only the cells an edit changed, and an edit that puts one block in may
// renumber thousands of others.
void RefreshShownNumbers(TStringGrid* grid) {
    if (!NumbersShown)
        return;
    TNumbering now = NumberGrid(grid->Cells());
    // The comparison needs the old numbering, so the new one is moved in only afterwards.
    grid->RepaintCells(ChangedNumbers(ShownNumbering, now));
    ShownNumbering = std::move(now);
}

QFont CellNumberFont(const QRect& rect) {
    QFont font(PuzzleTypeface());
    // Two fifths of the cell height, rounded down, but at least 7 pixels: a 30-pixel cell gets 12,
    // while a 15-pixel cell would get 6 and is raised to 7.
    font.setPixelSize(std::max(7, rect.height() * 2 / 5));
    return font;
}

}  // namespace

// Zero means no number to draw, and the cell painters then take their plain path.
int ShownNumberAt(int col, int row) { return NumbersShown ? ShownNumbering.NumberAt(col, row) : 0; }

// Must match the layout of PaintCellNumber: same font, same one-pixel left offset, widths summed
// digit by digit. The cached cell image takes its reach from this box, so a number drawn outside
// it would not be accounted for.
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
    // The letter is measured and drawn afterwards with the canvas font, so the small number font
    // must not stay set.
    canvas.setFont(letterFont);
}

TClueCommands::TClueCommands(TfmMain& main) : TMainFeature(main) {
    mmNumbers = AddItem(main.mmView, QStringLiteral("Номера"), QStringLiteral("Показывать номера слов в клетках"));
    mmNumbers->setCheckable(true);
    NumbersShown = TIniFile(SettingsFile).ReadInteger(OptionsSection, NumbersKey, 0) == 1;
    mmNumbers->setChecked(NumbersShown);

    // In the menu's order: right after "Шрифт...".
    mmClues = NewItem(&main, QStringLiteral("Определения..."), QStringLiteral("Определения слов кроссворда"),
                      QKeySequence(Qt::CTRL | Qt::Key_D));
    main.mmCrossword->insertAction(main.N4, mmClues);

    connect(mmNumbers, &QAction::triggered, this, &TClueCommands::mmNumbersClick);
    connect(mmClues, &QAction::triggered, this, &TClueCommands::mmCluesClick);

    TStringGrid* grid = &Grid();
    RefreshShownNumbers(grid);
    grid->OnCellsChanged = [grid] { RefreshShownNumbers(grid); };
}

void TClueCommands::mmNumbersClick() {
    NumbersShown = !NumbersShown;
    mmNumbers->setChecked(NumbersShown);
    RefreshShownNumbers(&Grid());
    TIniFile(SettingsFile).WriteInteger(OptionsSection, NumbersKey, NumbersShown ? 1 : 0);
    Grid().Repaint();
}

void TClueCommands::mmCluesClick() {
    TfmClues window(Document(), &Main());
    // Undo and Redo reach the crossword from the clue window too; the lists then show the
    // clues the step put back. A clue being typed keeps its own undo (its editor takes the keys).
    THistoryCommands& history = Main().Feature<THistoryCommands>();
    const auto wire = [&history, &window](const QAction* item, void (THistoryCommands::*command)()) {
        for (const QKeySequence& keys : item->shortcuts())
            connect(new QShortcut(keys, &window), &QShortcut::activated, &window, [&history, &window, command] {
                (history.*command)();
                window.Fill();
            });
    };
    wire(history.mmUndo, &THistoryCommands::mmUndoClick);
    wire(history.mmRedo, &THistoryCommands::mmRedoClick);
    window.exec();
    Grid().Repaint();
}

