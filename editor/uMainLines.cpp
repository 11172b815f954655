// Rows and columns at the cursor and moving the whole crossword, from the "С&етка" menu.
// Like the edge commands, each fits the cells to the window again and announces how the
// cells moved, so that what hangs on cells follows them before the step is recorded.
#include "dialogs/uMessage.h"
#include "editor/core/GridLines.h"
#include "editor/uMain.h"
#include "editor/uNew.h"
#include "platform/StringGrid.h"

namespace {

using TLineCommand = TLineEdit (*)(TGridCells&, TGridLineChange&);

void RunLineCommand(TfmMain& window, TLineCommand command) {
    TLineEdit result = TLineEdit::NoCurrentCell;
    TGridLineChange change;
    window.BeginChange();
    window.SG->Edit([&](TGridCells& cells) { result = command(cells, change); });
    if (result == TLineEdit::Done) {
        window.FormResize();
        emit window.GridLinesChanged(change);
    }
    window.EndChange();
    if (result == TLineEdit::TooLarge)
        ShowMessage(TooLargeMessage);
}

void MoveAll(TfmMain& window, int dx, int dy) {
    TShift result = TShift::EdgeNotBlocks;
    TGridLineChange change;
    window.BeginChange();
    window.SG->Edit([&](TGridCells& cells) { result = ShiftContent(cells, dx, dy, change); });
    if (result == TShift::Done)
        emit window.GridLinesChanged(change);
    window.EndChange();
    if (result == TShift::EdgeNotBlocks)
        ShowMessage(QStringLiteral("Переместить нельзя: у края, который уйдёт за поле, есть не только блоки."));
}

}  // namespace

void TfmMain::mmAddRowClick() { RunLineCommand(*this, InsertRowAtCursor); }
void TfmMain::mmAddColClick() { RunLineCommand(*this, InsertColumnAtCursor); }
void TfmMain::mmDelRowClick() { RunLineCommand(*this, DeleteRowAtCursor); }
void TfmMain::mmDelColClick() { RunLineCommand(*this, DeleteColumnAtCursor); }
void TfmMain::mmMoveUpClick() { MoveAll(*this, 0, -1); }
void TfmMain::mmMoveDownClick() { MoveAll(*this, 0, 1); }
void TfmMain::mmMoveLeftClick() { MoveAll(*this, -1, 0); }
void TfmMain::mmMoveRightClick() { MoveAll(*this, 1, 0); }
