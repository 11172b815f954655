// Rows and columns at the cursor and moving the whole crossword, from the "С&етка" menu.
// Like the edge commands, each moves whole lines of cells through the document, so that the
// clues follow their cells in the same step of the history.
#include "services/uMessage.h"
#include "editor/core/GridLines.h"
#include "editor/uMain.h"
#include "editor/uNew.h"
#include "platform/StringGrid.h"

namespace {

using TLineCommand = TLineEdit (*)(TGridCells&, TGridLineChange&);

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

void TfmMain::mmAddRowClick() { RunLineCommand(document_, InsertRowAtCursor); }
void TfmMain::mmAddColClick() { RunLineCommand(document_, InsertColumnAtCursor); }
void TfmMain::mmDelRowClick() { RunLineCommand(document_, DeleteRowAtCursor); }
void TfmMain::mmDelColClick() { RunLineCommand(document_, DeleteColumnAtCursor); }
void TfmMain::mmMoveUpClick() { MoveAll(document_, 0, -1); }
void TfmMain::mmMoveDownClick() { MoveAll(document_, 0, 1); }
void TfmMain::mmMoveLeftClick() { MoveAll(document_, -1, 0); }
void TfmMain::mmMoveRightClick() { MoveAll(document_, 1, 0); }
