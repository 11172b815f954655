// Shape commands of the main window: the eight commands adding or removing a column or row at
// a border (the menu items and the grid's context-menu items of the same captions run the same
// handlers), rows and columns at the cursor, and moving the whole crossword. Each moves whole
// lines of cells through the document, so that the clues follow their cells in the same step
// of the history.
#include "editor/uMainShape.h"

#include <QAction>
#include <QMenu>

#include "editor/MenuItems.h"
#include "editor/core/GridLines.h"
#include "editor/core/GridShape.h"
#include "editor/uMain.h"
#include "editor/uNew.h"
#include "platform/StringGrid.h"
#include "services/uMessage.h"

namespace {


// An addition past 150 columns or rows changes nothing and says why, as New does.
void AddEdge(TCrosswordDocument& document, TGridEdge edge) {
    bool added = false;
    {
        // The inner block ends the edit before the message opens, so the modal window does not run
        // while the document is still being edited.
        TCrosswordEdit edit(document);
        added = edit.MoveLines([edge](TGridCells& cells, TGridLineChange& change) {
            // The change is described while the cells still have their old size; after
            // AddEdgeLine() the edge would be counted from the new one. Returning false tells
            // MoveLines() that nothing was altered.
            change = EdgeLineChange(cells, edge, true);
            return AddEdgeLine(cells, edge);
        });
    }
    if (!added)
        ShowMessage(TooLargeMessage);
}

// The cells are fitted to the window again even when the last line stays.
void RemoveEdge(TfmMain& window, TGridEdge edge) {
    {
        TCrosswordEdit edit(window.Document());
        edit.MoveLines([edge](TGridCells& cells, TGridLineChange& change) {
            change = EdgeLineChange(cells, edge, false);
            // Whether a line really went is judged by the cell count: a 10 by 8 grid has 80 cells
            // and 72 after losing a column, which returns true. When the last line stays the count
            // is equal and the edit reports no change.
            const int before = cells.ColCount() * cells.RowCount();
            RemoveEdgeLine(cells, edge);
            return cells.ColCount() * cells.RowCount() != before;
        });
    }
    // Runs after the edit has closed, so the window is fitted to the final size of the grid.
    window.FormResize();
}



using TLineCommand = TLineEdit (*)(TGridCells&, TGridLineChange&);

// Runs one command at the cursor as a single edit. The lambda can hand MoveLines() only a bool, so
// the full outcome is carried out through the captured result. Of the outcomes, TooLarge alone is
// shown to the user; a missing current cell, the starting value, passes silently.
void RunLineCommand(TCrosswordDocument& document, TLineCommand command) {
    TLineEdit result = TLineEdit::NoCurrentCell;
    {
        TCrosswordEdit edit(document);
        edit.MoveLines([&](TGridCells& cells, TGridLineChange& change) {
            result = command(cells, change);
            return result == TLineEdit::Done;
        });
    }
    if (result == TLineEdit::TooLarge)
        ShowMessage(TooLargeMessage);
}

// Shifts the content by dx columns and dy rows, where positive means right and down.
// ShiftContent() both moves the cells and fills in the change, so here the two cannot get out of
// step as long as its result decides the return value. When the edge that would leave the grid
// holds more than blocks, the lambda returns false and the reason is shown once the edit has
// closed.
void MoveAll(TCrosswordDocument& document, int dx, int dy) {
    TShift result = TShift::EdgeNotBlocks;
    {
        TCrosswordEdit edit(document);
        edit.MoveLines([&](TGridCells& cells, TGridLineChange& change) {
            result = ShiftContent(cells, dx, dy, change);
            return result == TShift::Done;
        });
    }
    if (result == TShift::EdgeNotBlocks)
        ShowMessage(QStringLiteral("Переместить нельзя: у края, который уйдёт за поле, есть не только блоки."));
}

}  // namespace

// The order matters: CreateContextItems() connects the edge items of the grid menu together with
// their context twins, so CreateGridMenu() must have made them first. The main window's grid menu
// and popup menu must exist before this feature is constructed.
TShapeCommands::TShapeCommands(TfmMain& main) : TMainFeature(main) {
    CreateGridMenu();
    CreateContextItems();
}

// Items appear in the order they are added here, so moving a line moves the item in the menu. The
// eight edge items are only created here and get their handlers in CreateContextItems(); the row,
// column and move items have no twin there and are connected at the end.
void TShapeCommands::CreateGridMenu() {
    QMenu* grid = Main().mmGrid;
    mmAdd = AddMenu(grid, QStringLiteral("&Добавить"),
                    QStringLiteral("Добавление строк, столбцов по границам поля кроссворда"));
    mmAddSL = AddItem(mmAdd, QStringLiteral("Столбец С&лева"),
                      QStringLiteral("Добавление столбца к левой границе поля кроссворда"));
    mmAddSR = AddItem(mmAdd, QStringLiteral("Столбец С&права"),
                      QStringLiteral("Добавление столбца к провой границе поля кроссворда"));
    mmAddSU = AddItem(mmAdd, QStringLiteral("Строчку С&верху"),
                      QStringLiteral("Добавление строки к верхней границе поля кроссворда"));
    mmAddSD = AddItem(mmAdd, QStringLiteral("Строчку С&низу"),
                      QStringLiteral("Добавление строки к нижней границе поля кроссворда"));
    mmDelete = AddMenu(grid, QStringLiteral("&Удалить"),
                       QStringLiteral("Удаление строк, столбцов по границам поля кроссворда"));
    mmDelSL = AddItem(mmDelete, QStringLiteral("Столбец С&лева"),
                      QStringLiteral("Удалить столбец с левой границы поля кроссворда"));
    mmDelSR = AddItem(mmDelete, QStringLiteral("Столбец С&права"),
                      QStringLiteral("Удалить столбец с правой границы поля кроссворда"));
    mmDelSU = AddItem(mmDelete, QStringLiteral("Строчку С&верху"),
                      QStringLiteral("Удалить строчку с верхней границы поля кроссворда"));
    mmDelSD = AddItem(mmDelete, QStringLiteral("Строчку С&низу"),
                      QStringLiteral("Удалить строчку с нижней границы поля кроссворда"));
    mmAddRow = AddItem(grid, QStringLiteral("Добавить Ст&року"), QStringLiteral("Вставить строку над текущей ячейкой"));
    mmAddCol = AddItem(grid, QStringLiteral("Добавить Ст&олбец"),
                       QStringLiteral("Вставить столбец слева от текущей ячейки"));
    N6 = grid->addSeparator();
    mmDelRow = AddItem(grid, QStringLiteral("Удалить Строку"), QStringLiteral("Удалить строку текущей ячейки"));
    mmDelCol = AddItem(grid, QStringLiteral("Удалить Столбец"), QStringLiteral("Удалить столбец текущей ячейки"));
    N7 = grid->addSeparator();
    mmMoveAll = AddMenu(grid, QStringLiteral("&Переместить Всё"), QStringLiteral("Сдвинуть весь кроссворд на одну клетку"));
    mmMoveUp = AddItem(mmMoveAll, QStringLiteral("Вверх"), QStringLiteral("Сдвинуть весь кроссворд на клетку вверх"));
    mmMoveDown = AddItem(mmMoveAll, QStringLiteral("Вниз"), QStringLiteral("Сдвинуть весь кроссворд на клетку вниз"));
    mmMoveLeft = AddItem(mmMoveAll, QStringLiteral("Влево"), QStringLiteral("Сдвинуть весь кроссворд на клетку влево"));
    mmMoveRight = AddItem(mmMoveAll, QStringLiteral("Вправо"), QStringLiteral("Сдвинуть весь кроссворд на клетку вправо"));

    connect(mmAddRow, &QAction::triggered, this, &TShapeCommands::mmAddRowClick);
    connect(mmAddCol, &QAction::triggered, this, &TShapeCommands::mmAddColClick);
    connect(mmDelRow, &QAction::triggered, this, &TShapeCommands::mmDelRowClick);
    connect(mmDelCol, &QAction::triggered, this, &TShapeCommands::mmDelColClick);
    connect(mmMoveUp, &QAction::triggered, this, &TShapeCommands::mmMoveUpClick);
    connect(mmMoveDown, &QAction::triggered, this, &TShapeCommands::mmMoveDownClick);
    connect(mmMoveLeft, &QAction::triggered, this, &TShapeCommands::mmMoveLeftClick);
    connect(mmMoveRight, &QAction::triggered, this, &TShapeCommands::mmMoveRightClick);
}

// Adds the edge commands to the grid's popup menu, then wires both menus. These items carry no
// status tip, unlike those of the grid menu.
void TShapeCommands::CreateContextItems() {
    QMenu* popup = Main().PopupMenu1;
    iiAdd = popup->addMenu(QStringLiteral("&Добавить"));
    iiAddSL = iiAdd->addAction(QStringLiteral("Столбец слева"));
    iiAddSR = iiAdd->addAction(QStringLiteral("Столбец справа"));
    iiAdd->addSeparator();
    iiAddSU = iiAdd->addAction(QStringLiteral("Строчку сверху"));
    iiAddSD = iiAdd->addAction(QStringLiteral("Строчку снизу"));
    iiDel = popup->addMenu(QStringLiteral("&Удалить"));
    iiDelSL = iiDel->addAction(QStringLiteral("Столбец слева"));
    iiDelSR = iiDel->addAction(QStringLiteral("Столбец справа"));
    iiDel->addSeparator();
    iiDelSU = iiDel->addAction(QStringLiteral("Строчку сверху"));
    iiDelSD = iiDel->addAction(QStringLiteral("Строчку снизу"));


    // The menu's edge item and the context item of the same caption run one handler.
    using THandler = void (TShapeCommands::*)();
    // Each row ties two items to one member function, so the menus cannot drift apart in what they
    // do. A new edge command needs its row here, or neither of its items will respond. Both items
    // must be non-null by now.
    const struct {
        QAction* item;
        QAction* contextItem;
        THandler handler;
    } edges[] = {
        {mmAddSL, iiAddSL, &TShapeCommands::mmAddSLClick}, {mmAddSR, iiAddSR, &TShapeCommands::mmAddSRClick},
        {mmAddSU, iiAddSU, &TShapeCommands::mmAddSUClick}, {mmAddSD, iiAddSD, &TShapeCommands::mmAddSDClick},
        {mmDelSL, iiDelSL, &TShapeCommands::mmDelSLClick}, {mmDelSR, iiDelSR, &TShapeCommands::mmDelSRClick},
        {mmDelSU, iiDelSU, &TShapeCommands::mmDelSUClick}, {mmDelSD, iiDelSD, &TShapeCommands::mmDelSDClick},
    };
    for (const auto& edge : edges) {
        connect(edge.item, &QAction::triggered, this, edge.handler);
        connect(edge.contextItem, &QAction::triggered, this, edge.handler);
    }
}

// Adding needs the document alone, while the removals below take the main window, because
// RemoveEdge() also has it fit the cells again.
void TShapeCommands::mmAddSLClick() { AddEdge(Document(), TGridEdge::Left); }
void TShapeCommands::mmAddSRClick() { AddEdge(Document(), TGridEdge::Right); }
void TShapeCommands::mmAddSUClick() { AddEdge(Document(), TGridEdge::Top); }
void TShapeCommands::mmAddSDClick() { AddEdge(Document(), TGridEdge::Bottom); }
void TShapeCommands::mmDelSLClick() { RemoveEdge(Main(), TGridEdge::Left); }
void TShapeCommands::mmDelSRClick() { RemoveEdge(Main(), TGridEdge::Right); }
void TShapeCommands::mmDelSUClick() { RemoveEdge(Main(), TGridEdge::Top); }
void TShapeCommands::mmDelSDClick() { RemoveEdge(Main(), TGridEdge::Bottom); }
// The cursor functions are passed as plain pointers, so each must keep the signature of
// TLineCommand. A row goes in above the current cell and a column to its left.
void TShapeCommands::mmAddRowClick() { RunLineCommand(Document(), InsertRowAtCursor); }
void TShapeCommands::mmAddColClick() { RunLineCommand(Document(), InsertColumnAtCursor); }
void TShapeCommands::mmDelRowClick() { RunLineCommand(Document(), DeleteRowAtCursor); }
void TShapeCommands::mmDelColClick() { RunLineCommand(Document(), DeleteColumnAtCursor); }
// Rows are counted downwards, so up is dy = -1 and down is dy = 1. Each click moves by one cell
// and is an edit of its own, so three clicks up make three separate edits, each checked against
// the edge anew.
void TShapeCommands::mmMoveUpClick() { MoveAll(Document(), 0, -1); }
void TShapeCommands::mmMoveDownClick() { MoveAll(Document(), 0, 1); }
void TShapeCommands::mmMoveLeftClick() { MoveAll(Document(), -1, 0); }
void TShapeCommands::mmMoveRightClick() { MoveAll(Document(), 1, 0); }
